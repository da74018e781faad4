// Guernsey: the rules of ChannelIslandsRules.h.

#include "zrnet/holidays/countries/ChannelIslandsRules.h"

namespace zonara::net::holidays {

GuernseyProvider::GuernseyProvider()
    : RuleTableProvider(CountryCode::GG, channel_islands::kRules, {}) {}

} // namespace zonara::net::holidays
