// Spain: the national holidays of the Estatuto de los Trabajadores (art. 37.2) and Real
// Decreto 2001/1983, and the regions' own days that stay on the same date year after year.
// Regions may swap national days each year by decree; those swaps are not listed.

#include "zrnet/holidays/CountyMaps.h"
#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

// Every region but Catalonia and the Valencian Community.
constexpr std::string_view kMaundyThursday[] = {
    "ES-AN", "ES-AR", "ES-AS", "ES-CN", "ES-CB", "ES-CL", "ES-CM", "ES-CE", "ES-EX",
    "ES-GA", "ES-IB", "ES-RI", "ES-MD", "ES-ML", "ES-MC", "ES-NC", "ES-PV"};
// Regions listed for Easter Monday. ES-IB, ES-NC and ES-PV also appear in kMaundyThursday, so
// those three get both days.
constexpr std::string_view kEasterMonday[] = {"ES-CT", "ES-IB", "ES-NC", "ES-PV", "ES-VC"};
// One-region lists. A region with several own days reuses its list, as kCt serves 24 June, 11
// September and 26 December.
constexpr std::string_view kAn[] = {"ES-AN"};
constexpr std::string_view kIb[] = {"ES-IB"};
// Valencian Community, used for both 19 March and 9 October.
constexpr std::string_view kVc[] = {"ES-VC"};
constexpr std::string_view kAr[] = {"ES-AR"};
constexpr std::string_view kCl[] = {"ES-CL"};
constexpr std::string_view kMd[] = {"ES-MD"};
// Galicia, used for 17 May and 25 July.
constexpr std::string_view kGa[] = {"ES-GA"};
constexpr std::string_view kCn[] = {"ES-CN"};
constexpr std::string_view kCm[] = {"ES-CM"};
constexpr std::string_view kRi[] = {"ES-RI"};
constexpr std::string_view kMc[] = {"ES-MC"};
constexpr std::string_view kCt[] = {"ES-CT"};
// Ceuta and Melilla each have a single-region list for their own days, on 2 and 17 September.
constexpr std::string_view kCe[] = {"ES-CE"};
constexpr std::string_view kAs[] = {"ES-AS"};
constexpr std::string_view kEx[] = {"ES-EX"};
constexpr std::string_view kCb[] = {"ES-CB"};
constexpr std::string_view kMl[] = {"ES-ML"};
constexpr std::string_view kNc[] = {"ES-NC"};

// No row sets a year range, so the same list applies to every year. Where two regions share a
// date, each gets its own row because the names differ: 23 April for ES-AR and ES-CL, 9 June for
// ES-RI and ES-MC, and 8 September for ES-AS and ES-EX. Rows without a county list, such as 6
// January or 15 August, apply to the whole country.
constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Año Nuevo", "New Year's Day"},
    {on<January, 6>, "Epifanía del Señor", "Epiphany"},
    {on<February, 28>, "Día de Andalucía", "Day of Andalucía", kAn},
    {on<March, 1>, "Día de les Illes Balears", "Day of the Balearic Islands", kIb},
    {on<March, 19>, "San José", "Saint Joseph's Day", kVc},
    {easter<-3>, "Jueves Santo", "Maundy Thursday", kMaundyThursday},
    {easter<-2>, "Viernes Santo", "Good Friday"},
    {easter<1>, "Lunes de Pascua", "Easter Monday", kEasterMonday},
    {on<April, 23>, "San Jorge", "Saint George's Day", kAr},
    {on<April, 23>, "Día de Castilla y León", "Day of Castile and León", kCl},
    {on<May, 1>, "Fiesta del Trabajo", "Labour Day"},
    {on<May, 2>, "Fiesta de la Comunidad de Madrid", "Day of Madrid", kMd},
    {on<May, 17>, "Día das Letras Galegas", "Galician Literature Day", kGa},
    {on<May, 30>, "Día de Canarias", "Day of the Canary Islands", kCn},
    {on<May, 31>, "Día de Castilla-La Mancha", "Day of Castilla-La Mancha", kCm},
    {on<June, 9>, "Día de La Rioja", "Day of La Rioja", kRi},
    {on<June, 9>, "Día de la Región de Murcia", "Day of Murcia", kMc},
    {on<June, 24>, "Sant Joan", "Saint John's Day", kCt},
    {on<July, 25>, "Santiago Apóstol", "Saint James' Day", kGa},
    {on<August, 15>, "Asunción de la Virgen", "Assumption Day"},
    {on<September, 2>, "Día de Ceuta", "Day of Ceuta", kCe},
    {on<September, 8>, "Día de Asturias", "Day of Asturias", kAs},
    {on<September, 8>, "Día de Extremadura", "Day of Extremadura", kEx},
    {on<September, 11>, "Diada Nacional de Catalunya", "National Day of Catalonia", kCt},
    {on<September, 15>, "La Bien Aparecida", "Day of Cantabria", kCb},
    {on<September, 17>, "Día de Melilla", "Day of Melilla", kMl},
    {on<October, 9>, "Día de la Comunitat Valenciana", "Day of the Valencian Community", kVc},
    {on<October, 12>, "Fiesta Nacional de España", "National Day"},
    {on<November, 1>, "Todos los Santos", "All Saints' Day"},
    {on<December, 3>, "San Francisco Javier", "Saint Francis Xavier's Day", kNc},
    {on<December, 6>, "Día de la Constitución Española", "Constitution Day"},
    {on<December, 8>, "Inmaculada Concepción", "Immaculate Conception"},
    {on<December, 25>, "Natividad del Señor", "Christmas Day"},
    {on<December, 26>, "Sant Esteve", "St. Stephen's Day", kCt},
};

} // namespace

// Passes Spain's county map because many rows name regional codes, whereas the Czech and Estonian
// providers pass an empty one.
SpainProvider::SpainProvider()
    : RuleTableProvider(CountryCode::ES, kRules, countyMap(CountryCode::ES)) {}

} // namespace zonara::net::holidays
