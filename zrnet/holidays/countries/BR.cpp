// Brazil: feriados nacionais (Lei 662/1949, Lei 6.802/1980, Lei 10.607/2002, Lei
// 14.759/2023). Carnival, Ash Wednesday and Corpus Christi are optional days off (pontos
// facultativos) of the federal service.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Confraternização Universal", "New Year's Day"},
    {.date = easter<-48>,
     .localName = "Segunda-feira de Carnaval",
     .englishName = "Carnival Monday",
     .type = PublicHolidayType::Optional},
    {.date = easter<-47>,
     .localName = "Terça-feira de Carnaval",
     .englishName = "Carnival Tuesday",
     .type = PublicHolidayType::Optional},
    {.date = easter<-46>,
     .localName = "Quarta-feira de Cinzas",
     .englishName = "Ash Wednesday",
     .type = PublicHolidayType::Optional},
    {easter<-2>, "Sexta-feira Santa", "Good Friday"},
    {on<April, 21>, "Tiradentes", same},
    {on<May, 1>, "Dia do Trabalhador", "Labour Day"},
    {.date = easter<60>,
     .localName = "Corpus Christi",
     .englishName = "Corpus Christi",
     .type = PublicHolidayType::Optional},
    {on<September, 7>, "Independência do Brasil", "Independence Day"},
    {on<October, 12>, "Nossa Senhora Aparecida", "Our Lady of Aparecida"},
    {on<November, 2>, "Finados", "All Souls' Day"},
    {on<November, 15>, "Proclamação da República", "Republic Proclamation Day"},
    {.date = on<November, 20>,
     .localName = "Dia Nacional de Zumbi e da Consciência Negra",
     .englishName = "Black Awareness Day",
     .years = from(2024)},
    {on<December, 25>, "Natal", "Christmas Day"},
};

} // namespace

BrazilProvider::BrazilProvider() : RuleTableProvider(CountryCode::BR, kRules, {}) {}

} // namespace zonara::net::holidays
