// Norway: the rules of NorwegianRules.h.

#include "zrnet/holidays/countries/NorwegianRules.h"

namespace zonara::net::holidays {

NorwayProvider::NorwayProvider() : RuleTableProvider(CountryCode::NO, norway::kRules, {}) {}

} // namespace zonara::net::holidays
