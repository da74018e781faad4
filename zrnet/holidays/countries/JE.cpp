// Jersey: the rules of ChannelIslandsRules.h.

#include "zrnet/holidays/countries/ChannelIslandsRules.h"

namespace zonara::net::holidays {

JerseyProvider::JerseyProvider()
    : RuleTableProvider(CountryCode::JE, channel_islands::kRules, {}) {}

} // namespace zonara::net::holidays
