/*
 * Checks a rise/set scan's events against reference crossings in both directions. EventsAgree
 * first pairs each model event with the nearest reference crossing of the same kind, taken over
 * the window widened by two hours. It fails if there is no such crossing or the offset exceeds a
 * rate-dependent tolerance; each matched event updates the caller's Agreement. It then keeps the
 * reference crossings well inside the window that are not part of a grazing arc, limits them to
 * the count and end the setup says the scan reports, and fails if any of them has no model event
 * within tolerance. ClearlyAboveOrBelow gives the horizon side only when the altitude exceeds the
 * error margin.
 */
#include "RiseSetCheck.h"

#include "AstroTestSupport.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace zonara::astro_test {

namespace {

// One minute as a fraction of a day, since all times here are day-valued doubles.
constexpr double kMinute = 1.0 / 1440.0;

double AltitudeAt(const ScanSetup& s, double t) {
    return reference::AltitudeAboveHorizon(s.body, t, s.latitude, s.longitude, s.tz);
}

// One minute for truncation plus the time an altitude error of altitudeErrorDeg shifts a crossing
// at this rate; e.g. error 0.15 and rate 0.25 deg/min gives 1 + 0.6 = 1.6 min. The 1e-6 floor
// keeps a zero rate from dividing by zero.
double ToleranceMinutes(const ScanSetup& s, const reference::Crossing& c) {
    return 1.0 + s.altitudeErrorDeg / std::max(c.rateDegPerMinute, 1e-6);
}

// Largest distance from the horizon between two instants, sampled every ten minutes.
double ArcHeight(const ScanSetup& s, double from, double to) {
    double height = 0.0;
    // Samples from, from + 10 min, and so on while the time is at most `to`, so the last sample
    // can fall up to ten minutes short of `to`.
    for (double t = from; t <= to; t += 10 * kMinute) {
        height = std::max(height, std::abs(AltitudeAt(s, t)));
    }
    return height;
}

std::string Describe(const ScanSetup& s, double t) {
    std::ostringstream out;
    out.precision(10);
    out << "local " << t << " (day " << std::floor(t) << " +" << Minutes(t - std::floor(t))
        << " min) at lat " << s.latitude << " lon " << s.longitude << " tz " << s.tz;
    return out.str();
}

} // namespace

int ClearlyAboveOrBelow(const ScanSetup& setup, double localTime) {
    const double alt = AltitudeAt(setup, localTime);
    // Inside the error band the body could be on either side of the horizon, so 0 tells the caller
    // not to check the day's result code.
    if (std::abs(alt) <= setup.altitudeErrorDeg) {
        return 0;
    }
    return alt > 0 ? 1 : -1;
}

::testing::AssertionResult EventsAgree(const ScanSetup& setup, const std::vector<ModelEvent>& model,
                                       Agreement& agreement) {
    // Crossings around the window too, so that a model event just inside can find its partner
    // just outside.
    const double reach = 2.0 / 24.0;
    const std::vector<reference::Crossing> ref =
        reference::Crossings(setup.body, setup.windowStart - reach, setup.windowEnd + reach,
                             setup.latitude, setup.longitude, setup.tz);

    for (const ModelEvent& event : model) {
        const reference::Crossing* nearest = nullptr;
        // Linear search for the closest crossing in the same direction; because the comparison is
        // strict, a tie keeps the crossing met first.
        for (const reference::Crossing& c : ref) {
            if (c.rising == event.rising &&
                (!nearest || std::abs(c.localTime - event.localTime) <
                                 std::abs(nearest->localTime - event.localTime))) {
                nearest = &c;
            }
        }
        const char* kind = event.rising ? "rise" : "set";
        if (!nearest) {
            return ::testing::AssertionFailure()
                   << "model " << kind << " at " << Describe(setup, event.localTime)
                   << " has no reference counterpart";
        }
        // Truncation to the minute puts the model up to a minute early: centre on it.
        const double diff = Minutes(event.localTime - nearest->localTime);
        const double tolerance = ToleranceMinutes(setup, *nearest);
        // Truncation means diff lies in [-1 - e, e] for a true error e. Adding 0.5 centres that
        // range, and the bound shrinks by 0.5 to match; e.g. tolerance 1.6 admits diff from -1.6
        // to 0.6.
        if (std::abs(diff + 0.5) > tolerance - 0.5) {
            return ::testing::AssertionFailure()
                   << "model " << kind << " at " << Describe(setup, event.localTime) << " is "
                   << diff << " min from the reference (tolerance " << tolerance << " min, rate "
                   << nearest->rateDegPerMinute << " deg/min)";
        }
        // worstMinutes records the raw |diff|, not the centred value.
        agreement.worstMinutes = std::max(agreement.worstMinutes, std::abs(diff));
        ++agreement.matched;
    }

    // Reference events the scan should have reported.
    std::vector<const reference::Crossing*> rises;
    std::vector<const reference::Crossing*> sets;
    for (size_t i = 0; i < ref.size(); ++i) {
        const reference::Crossing& c = ref[i];
        const double edge = ToleranceMinutes(setup, c) * kMinute;
        // Crossings within one tolerance of either window end are not demanded, because the error
        // could move them across the edge; the >= also skips one lying exactly at windowEnd -
        // edge.
        if (c.localTime < setup.windowStart + edge || c.localTime >= setup.windowEnd - edge) {
            continue;
        }
        // A crossing whose arc to a neighbouring crossing never leaves the error band (a brief
        // graze of the horizon) could be created or removed by the error, so it is not demanded.
        const bool grazingBefore =
            i > 0 && ArcHeight(setup, ref[i - 1].localTime, c.localTime) < setup.altitudeErrorDeg;
        const bool grazingAfter =
            i + 1 < ref.size() &&
            ArcHeight(setup, c.localTime, ref[i + 1].localTime) < setup.altitudeErrorDeg;
        if (grazingBefore || grazingAfter) {
            continue;
        }
        (c.rising ? rises : sets).push_back(&c);
    }
    // Each kind is checked on its own: at most keptPerKind crossings are demanded, taken from the
    // end of the filtered list when keepsLastOfKind is set and from the start otherwise.
    for (std::vector<const reference::Crossing*>* kind : {&rises, &sets}) {
        const size_t kept = std::min(kind->size(), static_cast<size_t>(setup.keptPerKind));
        const auto first = setup.keepsLastOfKind ? kind->end() - kept : kind->begin();
        for (auto it = first; it != first + kept; ++it) {
            const reference::Crossing& c = **it;
            // This presence test uses a plain |difference| <= tolerance, without the half-minute
            // centring of the first pass.
            const bool found = std::any_of(model.begin(), model.end(), [&](const ModelEvent& e) {
                return e.rising == c.rising &&
                       std::abs(Minutes(e.localTime - c.localTime)) <= ToleranceMinutes(setup, c);
            });
            if (!found) {
                return ::testing::AssertionFailure()
                       << "reference " << (c.rising ? "rise" : "set") << " at "
                       << Describe(setup, c.localTime) << " missing from the model";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace zonara::astro_test
