// Brazil: feriados nacionais (Lei 662/1949, Lei 6.802/1980, Lei 10.607/2002, Lei
// 14.759/2023). Carnival, Ash Wednesday and Corpus Christi are optional days off (pontos
// facultativos) of the federal service. Election days are national holidays (Código
// Eleitoral, Lei 4.737/1965): the first Sunday of October in even years (15 November in
// 2020, Emenda Constitucional 107/2020), and the last Sunday of October in the years whose
// presidential election went to a second round.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

std::optional<HolidayDate> firstRound(int year) {
    if (year % 2 != 0 || year < 1998)
        return std::nullopt;
    if (year == 2020)
        return dateOf(2020, November, 15);
    return DateSystem::FindDay(year, October, Sunday, First);
}

// The presidential second rounds; municipal second rounds are held in some cities only.
std::optional<HolidayDate> secondRound(int year) {
    for (const int runoffYear : {2002, 2006, 2010, 2014, 2018, 2022})
        if (year == runoffYear)
            return DateSystem::FindLastDay(year, October, Sunday);
    return std::nullopt;
}

constexpr std::string_view kElectionDay = "Dia de Eleição";

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Confraternização Universal", "New Year's Day"},
    {DateRule{&firstRound, false}, kElectionDay, "Election Day"},
    {DateRule{&secondRound, false}, kElectionDay, "Election Day"},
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
