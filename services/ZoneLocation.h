#pragma once
// Where the computer's time zone says the user is: the zone's principal location from the
// zone table of the system's time-zone data (zone1970.tab, else zone.tab). The saver uses it
// as the home position until the user stores one, so the sun and moon panel has rise and set
// times from the first run.

#include <optional>
#include <string>

namespace zonara {

struct TGeoPosition {
    double latitude = 0;  // degrees, north positive
    double longitude = 0; // degrees, east positive
    bool operator==(const TGeoPosition&) const = default;
};

// Where the zone name and the zone data are looked up; the defaults are the machine's.
struct TZoneSources {
    // TZ as the C library reads it; nullopt when TZ is unset.
    std::optional<std::string> tz;
    std::string localtimePath = "/etc/localtime";
    std::string timezoneFile = "/etc/timezone"; // Debian's name file, for a copied localtime
    std::string zoneinfoDir = "/usr/share/zoneinfo";

    // TZ and TZDIR of this process, the system's files otherwise.
    static TZoneSources System();
};

// The computer's zone name ("Europe/Berlin"): TZ when set (a leading ':' and a path into the
// zone folder are taken off), else the target of the localtime link, else the time-zone name
// file. "" when none of them names a zone.
std::string ComputerZoneName(const TZoneSources& sources);

// Coordinates of an ISO 6709 text as the zone tables write them: "+5230+01322" or
// "-335213+1511252". nullopt for anything else.
std::optional<TGeoPosition> ParseZoneTableCoordinates(const std::string& text);

// The zone a link name leads to (America/Montreal -> America/Toronto), following the link
// lines of tzdata.zi and then the zone folder's symbolic links; the name itself otherwise.
std::string CanonicalZoneName(const std::string& zone, const TZoneSources& sources);

// The principal location of a zone (or of the zone a link leads to) in the zone table;
// nullopt for zones the table does not list (UTC, Etc/*, POSIX rules) or when no table can be
// read.
std::optional<TGeoPosition> ZonePrincipalPosition(const std::string& zone,
                                                  const TZoneSources& sources);

// The principal location of the computer's zone.
std::optional<TGeoPosition> ComputerZonePosition(const TZoneSources& sources);
std::optional<TGeoPosition> ComputerZonePosition();

// The home position: the stored one when both coordinates are set (a latitude or longitude of
// exactly 0 counts as not set), else the computer's zone's.
std::optional<TGeoPosition> HomePosition(double storedLatitude, double storedLongitude,
                                         const TZoneSources& sources);
std::optional<TGeoPosition> HomePosition(double storedLatitude, double storedLongitude);

} // namespace zonara
