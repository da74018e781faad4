#pragma once
// Compares the events of a rise/set scan with the reference ephemeris.
//
// A low-precision series misplaces the body by up to some altitude error; near an event the
// altitude changes by `rate` degrees per minute, so the event moves by error / rate minutes,
// plus up to one minute because event times are truncated. Events that such an error could
// create or remove are not demanded: crossings within that reach of the scanned window's ends,
// and pairs of crossings around an arc that never gets further from the horizon than the error
// (the sun or moon grazing the horizon).

#include "ReferenceEphemeris.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zonara::astro_test {

struct ModelEvent {
    double localTime;
    bool rising;
};

struct ScanSetup {
    reference::Body body;
    double latitude;
    double longitude;
    double tz;
    double windowStart; // local date-time values
    double windowEnd;
    double altitudeErrorDeg;
    int keptPerKind;      // events of one kind the scan can report
    bool keepsLastOfKind; // the sun keeps the last rise and set, the moon the first two
};

struct Agreement {
    double worstMinutes = 0.0; // largest |model - reference| of a matched event
    int matched = 0;
};

// Every model event matches a reference event of its kind within the tolerance, and every
// reference event the scan could report has a model event. Adds to `agreement`.
::testing::AssertionResult EventsAgree(const ScanSetup& setup, const std::vector<ModelEvent>& model,
                                       Agreement& agreement);

// Where the body stands at a local instant: above (+1) or below (-1) its rise/set altitude by
// more than the error, 0 when too close to tell.
int ClearlyAboveOrBelow(const ScanSetup& setup, double localTime);

} // namespace zonara::astro_test
