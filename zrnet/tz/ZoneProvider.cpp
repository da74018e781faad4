/*
 * Serves zones from a TzdbBundle. find builds a TimeZone from the bundle's TZif bytes on the first
 * request for an identifier and caches it under the mutex, get turns find's null into an
 * exception, and builtIn wraps the embedded database in one shared provider.
 */
#include "zrnet/tz/ZoneProvider.h"

#include "zrnet/tz/EmbeddedTzdb.h"
#include "zrnet/tz/TimeZone.h"
#include "zrnet/tz/TzdbBundle.h"

namespace zonara::net::tz {

ZoneProvider::ZoneProvider(std::shared_ptr<const TzdbBundle> bundle) : m_bundle(std::move(bundle)) {
    if (!m_bundle)
        throw std::invalid_argument("ZoneProvider needs a database");
}

ZoneProvider::~ZoneProvider() = default;

std::shared_ptr<ZoneProvider> ZoneProvider::builtIn() {
    // A function-local static is initialised once even when callers run concurrently; if the
    // lambda throws, the next call tries again.
    static const std::shared_ptr<ZoneProvider> provider = [] {
        std::string error;
        auto bundle = TzdbBundle::openBorrowed(embeddedTzdbBytes(), &error);
        if (!bundle)
            throw std::runtime_error("built-in time-zone database: " + error);
        return std::make_shared<ZoneProvider>(std::move(bundle));
    }();
    return provider;
}

std::shared_ptr<const TimeZone> ZoneProvider::find(std::string_view id) const {
    // The lock is held while the zone is decoded, so two threads asking for the same new zone
    // build it only once.
    std::lock_guard lock(m_mutex);
    if (const auto it = m_cache.find(id); it != m_cache.end())
        return it->second;
    const auto data = m_bundle->zoneData(id);
    if (!data)
        return nullptr;
    auto zone = TimeZone::fromTzifBytes(std::string(id), data->data(), data->size());
    // Only zones that decode are cached, so damaged data is decoded again on every request.
    if (zone)
        m_cache.emplace(std::string(id), zone);
    return zone;
}

std::shared_ptr<const TimeZone> ZoneProvider::get(std::string_view id) const {
    if (auto zone = find(id))
        return zone;
    // find has returned null, so an identifier the bundle lists means its data did not decode.
    if (m_bundle->contains(id))
        throw std::runtime_error("Time zone " + std::string(id) + " has damaged data");
    throw ZoneNotFound("Time zone " + std::string(id) + " is unknown to the time-zone database " +
                       m_bundle->dataVersion());
}

bool ZoneProvider::contains(std::string_view id) const {
    return m_bundle->contains(id);
}

const std::string& ZoneProvider::dataVersion() const {
    return m_bundle->dataVersion();
}

} // namespace zonara::net::tz
