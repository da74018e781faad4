// Chile: feriados legales (Ley 2.977 and the laws that changed it). Left out: the 11
// September holiday of the 1990s and Corpus Christi before 2007.

#include "zrnet/holidays/CountyMaps.h"
#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WorldRules.h"

namespace zonara::net::holidays {
namespace {

using namespace world;

constexpr std::string_view kArica[] = {"CL-AP"};

// Ley 19.668 (2000): San Pedro y San Pablo and 12 October move to the Monday of their week
// when they fall on a Tuesday, Wednesday or Thursday, to the next Monday on a Friday.
template <unsigned M, unsigned D> std::optional<HolidayDate> mondayLaw(int year) {
    const HolidayDate date = dateOf(year, M, D);
    if (year < 2000)
        return date;
    return DateTimeExtension::ShiftWeekdays(date, nullptr, &plusDays<-1>, &plusDays<-2>,
                                            &plusDays<-3>, &plusDays<3>);
}

// Ley 20.299 (2008): 31 October on a Tuesday moves to the Friday before, on a Wednesday to
// the Friday after.
std::optional<HolidayDate> reformationDay(int year) {
    return DateTimeExtension::ShiftWeekdays(dateOf(year, October, 31), nullptr, &plusDays<-4>,
                                            &plusDays<2>);
}

template <unsigned M, unsigned D, DayOfWeek W> std::optional<HolidayDate> onlyOn(int year) {
    const HolidayDate date = dateOf(year, M, D);
    if (dayOfWeek(date) != W)
        return std::nullopt;
    return date;
}

// Ley 21.357: the day of the winter solstice, from the solstice instant in Chile's time.
// The table ends in 2030.
constexpr YearDate kIndigenousPeoples[] = {
    {2021, 6, 21}, {2022, 6, 21}, {2023, 6, 21}, {2024, 6, 20}, {2025, 6, 20},
    {2026, 6, 21}, {2027, 6, 21}, {2028, 6, 20}, {2029, 6, 20}, {2030, 6, 21},
};

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Año Nuevo", "New Year's Day"},
    // Ley 20.983: 2 January when it is a Monday.
    {.date = DateRule{&onlyOn<January, 2, Monday>, true},
     .localName = "Feriado Adicional",
     .englishName = "Additional Holiday",
     .years = from(2017)},
    {easter<-2>, "Viernes Santo", "Good Friday"},
    {easter<-1>, "Sábado Santo", "Holy Saturday"},
    {on<May, 1>, "Día Nacional del Trabajo", "Labour Day"},
    {on<May, 21>, "Día de las Glorias Navales", "Navy Day"},
    {.date = on<June, 7>,
     .localName = "Asalto y Toma del Morro de Arica",
     .englishName = "Assault and Capture of Cape Arica",
     .counties = kArica,
     .years = from(2013)},
    {.date = fromTable<kIndigenousPeoples>,
     .localName = "Día Nacional de los Pueblos Indígenas",
     .englishName = "National Day of Indigenous Peoples"},
    {DateRule{&mondayLaw<June, 29>, false}, "San Pedro y San Pablo", "Saint Peter and Saint Paul"},
    {.date = on<July, 16>,
     .localName = "Día de la Virgen del Carmen",
     .englishName = "Our Lady of Mount Carmel",
     .years = from(2007)},
    {on<August, 15>, "Asunción de la Virgen", "Assumption Day"},
    // Ley 20.215: 17 September when it is a Monday; Ley 20.983: 20 September on a Friday.
    {.date = DateRule{&onlyOn<September, 17, Monday>, true},
     .localName = "Fiestas Patrias",
     .englishName = "National Holiday",
     .years = from(2007)},
    {on<September, 18>, "Día de la Independencia", "Independence Day"},
    {on<September, 19>, "Día de las Glorias del Ejército", "Army Day"},
    {.date = DateRule{&onlyOn<September, 20, Friday>, true},
     .localName = "Fiestas Patrias",
     .englishName = "National Holiday",
     .years = from(2017)},
    {DateRule{&mondayLaw<October, 12>, false}, "Encuentro de Dos Mundos", "Meeting of Two Worlds"},
    {.date = DateRule{&reformationDay, false},
     .localName = "Día de las Iglesias Evangélicas y Protestantes",
     .englishName = "Reformation Day",
     .years = from(2008)},
    {on<November, 1>, "Día de Todos los Santos", "All Saints' Day"},
    {on<December, 8>, "Inmaculada Concepción", "Immaculate Conception"},
    {on<December, 25>, "Navidad", "Christmas Day"},
};

} // namespace

ChileProvider::ChileProvider()
    : RuleTableProvider(CountryCode::CL, kRules, countyMap(CountryCode::CL)) {}

} // namespace zonara::net::holidays
