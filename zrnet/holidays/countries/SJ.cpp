// Svalbard and Jan Mayen: Norwegian law applies, so the holidays are those of Norway.

#include "zrnet/holidays/countries/NorwegianRules.h"

namespace zonara::net::holidays {

SvalbardAndJanMayenProvider::SvalbardAndJanMayenProvider()
    : RuleTableProvider(CountryCode::SJ, norway::kRules, {}) {}

} // namespace zonara::net::holidays
