/*
 * Works out a geographic position from the computer's time zone. The zone name comes from TZ, then
 * the localtime symbolic link, then the name file. That name is looked up in the zone tables, and
 * if it is not listed, the zone it links to is tried instead. Every path and value comes from
 * TZoneSources, so a test can point each lookup at its own files. A failure ends as nullopt or an
 * empty name, and ComputerZonePosition catches any standard exception thrown while parsing.
 */
#include "services/ZoneLocation.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace zonara {

namespace fs = std::filesystem;

namespace {

// Bounds the chain of tzdata.zi link lookups, so a cycle such as A to B to A stops after eight
// steps.
constexpr int kMaxLinkHops = 8;

// The part of a path after its "zoneinfo/" folder, without the "posix/" or "right/" copies'
// prefix; "" when the path does not lead into a zone folder.
std::string ZoneOfPath(const std::string& path, const std::string& zoneinfoDir) {
    std::string rest;
    const std::string dir =
        zoneinfoDir.empty() || zoneinfoDir.back() == '/' ? zoneinfoDir : zoneinfoDir + "/";
    if (!dir.empty() && path.rfind(dir, 0) == 0) {
        rest = path.substr(dir.size());
    } else if (const size_t at = path.rfind("zoneinfo/"); at != std::string::npos) {
        rest = path.substr(at + 9);
    } else {
        return {};
    }
    for (const char* copy : {"posix/", "right/"})
        if (rest.rfind(copy, 0) == 0)
            rest.erase(0, std::char_traits<char>::length(copy));
    return rest;
}

std::string Trimmed(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    size_t first = 0;
    while (first < text.size() && std::isspace(static_cast<unsigned char>(text[first])))
        ++first;
    return text.substr(first);
}

// A name the zone folder could hold: no empty, "." or ".." parts, not absolute.
bool IsPlainZoneName(const std::string& name) {
    if (name.empty() || name.front() == '/')
        return false;
    std::istringstream parts(name);
    std::string part;
    // Empty parts catch "a//b"; getline yields no part after a trailing '/', which is why the last
    // character is checked separately.
    while (std::getline(parts, part, '/'))
        if (part.empty() || part == "." || part == "..")
            return false;
    return name.back() != '/';
}

// One degree value of ISO 6709 digits: DDMM[SS] (latitude) or DDDMM[SS] (longitude).
std::optional<double> DegreesOf(const std::string& digits, int degreeDigits) {
    const size_t n = digits.size();
    // Allows degree digits plus two minute digits, optionally plus two second digits: 4 or 6
    // characters for a latitude, 5 or 7 for a longitude.
    if (n != size_t(degreeDigits + 2) && n != size_t(degreeDigits + 4))
        return std::nullopt;
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    const int degrees = std::stoi(digits.substr(0, size_t(degreeDigits)));
    const int minutes = std::stoi(digits.substr(size_t(degreeDigits), 2));
    const int seconds = n > size_t(degreeDigits + 2) ? std::stoi(digits.substr(n - 2)) : 0;
    if (minutes >= 60 || seconds >= 60)
        return std::nullopt;
    // For example, "5230" gives 52 + 30/60 = 52.5 degrees.
    return degrees + minutes / 60.0 + seconds / 3600.0;
}

// The link line "L TARGET NAME" of tzdata.zi that names zone, or "".
std::string LinkTargetInZi(const std::string& zone, const TZoneSources& sources) {
    // A missing tzdata.zi leaves the stream failed, so the loop never runs and "" is returned.
    std::ifstream zi(fs::path(sources.zoneinfoDir) / "tzdata.zi");
    std::string line;
    while (std::getline(zi, line)) {
        if (line.size() < 2 || line[0] != 'L' || line[1] != ' ')
            continue;
        std::istringstream fields(line);
        std::string kind, target, name;
        if (fields >> kind >> target >> name && name == zone)
            return target;
    }
    return {};
}

// The zone table's coordinates of zone, from the first table that can be read.
std::optional<TGeoPosition> TableEntry(const std::string& zone, const TZoneSources& sources) {
    // zone1970.tab is tried first, and once a table opens its answer is final even when the zone
    // is absent; zone.tab is read only when zone1970.tab cannot be opened.
    for (const char* table : {"zone1970.tab", "zone.tab"}) {
        std::ifstream in(fs::path(sources.zoneinfoDir) / table);
        if (!in)
            continue;
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#')
                continue;
            std::istringstream fields(line);
            std::string codes, coordinates, name;
            // Fields are tab-separated as country codes, coordinates and zone name; anything after
            // a third tab is ignored, and trimming strips stray spaces or a carriage return from
            // the name.
            if (std::getline(fields, codes, '\t') && std::getline(fields, coordinates, '\t') &&
                std::getline(fields, name, '\t') && Trimmed(name) == zone)
                return ParseZoneTableCoordinates(coordinates);
        }
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

TZoneSources TZoneSources::System() {
    TZoneSources sources;
    if (const char* tz = std::getenv("TZ"))
        sources.tz = tz;
    if (const char* dir = std::getenv("TZDIR"); dir && *dir)
        sources.zoneinfoDir = dir;
    return sources;
}

std::string ComputerZoneName(const TZoneSources& sources) {
    // A set TZ decides alone: if it is empty, or is a path without a zone folder, the result is ""
    // and localtime is never consulted.
    if (sources.tz) {
        std::string tz = *sources.tz;
        if (!tz.empty() && tz.front() == ':')
            tz.erase(0, 1);
        if (!tz.empty() && tz.front() == '/')
            tz = ZoneOfPath(tz, sources.zoneinfoDir);
        return IsPlainZoneName(tz) ? tz : std::string();
    }
    std::error_code error;
    // A copied localtime rather than a link makes read_symlink fail, so the name file is tried
    // instead.
    const fs::path target = fs::read_symlink(sources.localtimePath, error);
    if (!error) {
        // A relative link ("../usr/share/zoneinfo/...") still names its zone folder.
        const std::string zone =
            ZoneOfPath(target.lexically_normal().string(), sources.zoneinfoDir);
        if (IsPlainZoneName(zone))
            return zone;
    }
    std::ifstream nameFile(sources.timezoneFile);
    std::string name;
    if (std::getline(nameFile, name) && IsPlainZoneName(Trimmed(name)))
        return Trimmed(name);
    return {};
}

std::optional<TGeoPosition> ParseZoneTableCoordinates(const std::string& text) {
    if (text.empty() || (text[0] != '+' && text[0] != '-'))
        return std::nullopt;
    // The longitude starts at the first '+' or '-' after the latitude's sign; "+5230+01322" splits
    // at index 5 into "5230" and "01322", giving 52.5 and about 13.367.
    const size_t split = text.find_first_of("+-", 1);
    if (split == std::string::npos)
        return std::nullopt;
    const auto latitude = DegreesOf(text.substr(1, split - 1), 2);
    const auto longitude = DegreesOf(text.substr(split + 1), 3);
    if (!latitude || !longitude || *latitude > 90 || *longitude > 180)
        return std::nullopt;
    return TGeoPosition{text[0] == '-' ? -*latitude : *latitude,
                        text[split] == '-' ? -*longitude : *longitude};
}

std::string CanonicalZoneName(const std::string& zone, const TZoneSources& sources) {
    std::string name = zone;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        const std::string target = LinkTargetInZi(name, sources);
        if (target.empty() || target == name)
            break;
        name = target;
    }
    // The folder's own links are consulted only when tzdata.zi changed nothing.
    if (name != zone)
        return name;
    // Without tzdata.zi: the zone folder's own links.
    std::error_code error;
    const fs::path resolved = fs::canonical(fs::path(sources.zoneinfoDir) / zone, error);
    // The root is resolved too, so the prefix test still works when the zone folder itself is
    // reached through a link.
    const fs::path root = fs::canonical(sources.zoneinfoDir, error);
    if (error)
        return zone;
    const std::string inside = ZoneOfPath(resolved.string(), root.string());
    return IsPlainZoneName(inside) ? inside : zone;
}

std::optional<TGeoPosition> ZonePrincipalPosition(const std::string& zone,
                                                  const TZoneSources& sources) {
    if (!IsPlainZoneName(zone))
        return std::nullopt;
    // The name as given is tried first, so a listed zone costs one table scan; only unlisted names
    // go through link resolution.
    if (auto position = TableEntry(zone, sources))
        return position;
    const std::string canonical = CanonicalZoneName(zone, sources);
    return canonical == zone ? std::nullopt : TableEntry(canonical, sources);
}

std::optional<TGeoPosition> ComputerZonePosition(const TZoneSources& sources) {
    try {
        const std::string zone = ComputerZoneName(sources);
        return zone.empty() ? std::nullopt : ZonePrincipalPosition(zone, sources);
    } catch (const std::exception&) {
        // An unreadable table only means the zone says nothing about the position.
        return std::nullopt;
    }
}

std::optional<TGeoPosition> ComputerZonePosition() {
    return ComputerZonePosition(TZoneSources::System());
}

std::optional<TGeoPosition> HomePosition(double storedLatitude, double storedLongitude,
                                         const TZoneSources& sources) {
    // Either coordinate being exactly 0 discards both, so a stored position on the equator or the
    // prime meridian is replaced by the zone's position.
    if (storedLatitude != 0 && storedLongitude != 0)
        return TGeoPosition{storedLatitude, storedLongitude};
    return ComputerZonePosition(sources);
}

std::optional<TGeoPosition> HomePosition(double storedLatitude, double storedLongitude) {
    return HomePosition(storedLatitude, storedLongitude, TZoneSources::System());
}

} // namespace zonara
