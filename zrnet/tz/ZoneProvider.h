#pragma once
// A source of zones by IANA identifier over one time-zone database, building each zone the
// first time it is asked for and keeping it: later lookups of the same identifier cost a
// hash lookup. Safe to share between threads.

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zonara::net::tz {

class TimeZone;
class TzdbBundle;

// Thrown by ZoneProvider::get for an identifier the database does not contain.
class ZoneNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ZoneProvider {
public:
    explicit ZoneProvider(std::shared_ptr<const TzdbBundle> bundle);
    ~ZoneProvider();

    // The built-in database embedded in the library; created on first use, never null.
    static std::shared_ptr<ZoneProvider> builtIn();

    // Null for an unknown identifier or a zone whose data do not decode.
    std::shared_ptr<const TimeZone> find(std::string_view id) const;
    // As find, but throws ZoneNotFound ("Time zone X is unknown to the time-zone database
    // 2026f") or std::runtime_error for undecodable data.
    std::shared_ptr<const TimeZone> get(std::string_view id) const;
    bool contains(std::string_view id) const;
    const std::string& dataVersion() const;
    const TzdbBundle& bundle() const { return *m_bundle; }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::shared_ptr<const TzdbBundle> m_bundle;
    mutable std::mutex m_mutex;
    mutable std::unordered_map<std::string, std::shared_ptr<const TimeZone>, Hash, std::equal_to<>>
        m_cache;
};

} // namespace zonara::net::tz
