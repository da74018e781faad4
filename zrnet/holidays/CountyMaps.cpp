/*
 * Lists the county code and name pairs of ten countries and returns the list for a country code.
 * Each list is a constexpr array with internal linkage, and countyMap returns a span over it that
 * stays valid for the life of the program. Every other country gets an empty span. Lookups
 * elsewhere compare the code strings exactly, so a code is matched only as it is spelled here,
 * including the "AUS-" prefix used for Australia. The names are UTF-8, so a name's size counts
 * bytes, not letters.
 */
#include "zrnet/holidays/CountyMaps.h"

namespace zonara::net::holidays {
namespace {

// Entries are in code order, AT-1 to AT-9.
constexpr County kAT[] = {
    {"AT-1", "Burgenland"},     {"AT-2", "Kärnten"},    {"AT-3", "Niederösterreich"},
    {"AT-4", "Oberösterreich"}, {"AT-5", "Salzburg"},   {"AT-6", "Steiermark"},
    {"AT-7", "Tirol"},          {"AT-8", "Vorarlberg"}, {"AT-9", "Wien"},
};
// The codes carry the prefix "AUS-", not the country code "AU", so a caller must pass "AUS-NSW"
// and not "AU-NSW".
constexpr County kAU[] = {
    {"AUS-ACT", "Australian Capital Territory"},
    {"AUS-NSW", "New South Wales"},
    {"AUS-NT", "Northern Territory"},
    {"AUS-QLD", "Queensland"},
    {"AUS-SA", "South Australia"},
    {"AUS-TAS", "Tasmania"},
    {"AUS-VIC", "Victoria"},
    {"AUS-WA", "Western Australia"},
};
// The ten provinces come first in alphabetical order, then the three territories NT, NU and YT, so
// the order is not alphabetical by code.
constexpr County kCA[] = {
    {"CA-AB", "Alberta"},       {"CA-BC", "British Columbia"},          {"CA-MB", "Manitoba"},
    {"CA-NB", "New Brunswick"}, {"CA-NL", "Newfoundland and Labrador"}, {"CA-NS", "Nova Scotia"},
    {"CA-ON", "Ontario"},       {"CA-PE", "Prince Edward Island"},      {"CA-QC", "Québec"},
    {"CA-SK", "Saskatchewan"},  {"CA-NT", "Northwest Territories"},     {"CA-NU", "Nunavut"},
    {"CA-YT", "Yukon"},
};
// Sorted by code, except that BE (Bern) comes after BL and BS and SO comes after SZ, because the
// entries follow an alphabetical order of their German names.
constexpr County kCH[] = {
    {"CH-AG", "Aargau"},
    {"CH-AI", "Appenzell Innerrhoden"},
    {"CH-AR", "Appenzell Ausserrhoden"},
    {"CH-BL", "Basel-Landschaft"},
    {"CH-BS", "Basel-Stadt"},
    {"CH-BE", "Bern"},
    {"CH-FR", "Freiburg"},
    {"CH-GE", "Genf"},
    {"CH-GL", "Glarus"},
    {"CH-GR", "Graubünden"},
    {"CH-JU", "Jura"},
    {"CH-LU", "Luzern"},
    {"CH-NE", "Neuenburg"},
    {"CH-NW", "Nidwalden"},
    {"CH-OW", "Obwalden"},
    {"CH-SG", "St. Gallen"},
    {"CH-SH", "Schaffhausen"},
    {"CH-SZ", "Schwyz"},
    {"CH-SO", "Solothurn"},
    {"CH-TG", "Thurgau"},
    {"CH-TI", "Tessin"},
    {"CH-UR", "Uri"},
    {"CH-VS", "Wallis"},
    {"CH-VD", "Waadt"},
    {"CH-ZG", "Zug"},
    {"CH-ZH", "Zürich"},
};
// Ordered by region name after "Región de", not by code; for example, LI comes before LL.
constexpr County kCL[] = {
    {"CL-AI", "Región de Aisén"},
    {"CL-AN", "Región de Antofagasta"},
    {"CL-AP", "Región de Arica y Parinacota"},
    {"CL-AR", "Región de la Araucanía"},
    {"CL-AT", "Región de Atacama"},
    {"CL-BI", "Región del Bío-Bío"},
    {"CL-CO", "Región de Coquimbo"},
    {"CL-LI", "Región del Libertador General Bernardo O’Higgins"},
    {"CL-LL", "Región de los Lagos"},
    {"CL-LR", "Región de Los Ríos"},
    {"CL-MA", "Región de Magallanes y de la Antártica Chilena"},
    {"CL-ML", "Región del Maule"},
    {"CL-RM", "Región Metropolitana"},
    {"CL-TA", "Región de Tarapacá"},
    {"CL-VS", "Región de Valparaíso"},
};
// Ordered by state name, so BE follows BY and the codes are not sorted.
constexpr County kDE[] = {
    {"DE-BW", "Baden-Württemberg"},
    {"DE-BY", "Bayern"},
    {"DE-BE", "Berlin"},
    {"DE-BB", "Brandenburg"},
    {"DE-HB", "Bremen"},
    {"DE-HH", "Hamburg"},
    {"DE-HE", "Hessen"},
    {"DE-MV", "Mecklenburg-Vorpommern"},
    {"DE-NI", "Niedersachsen"},
    {"DE-NW", "Nordrhein-Westfalen"},
    {"DE-RP", "Rheinland-Pfalz"},
    {"DE-SL", "Saarland"},
    {"DE-SN", "Sachsen"},
    {"DE-ST", "Sachsen-Anhalt"},
    {"DE-SH", "Schleswig-Holstein"},
    {"DE-TH", "Thüringen"},
};
// Ordered by name, not by code; for example, CN comes before CB.
constexpr County kES[] = {
    {"ES-AN", "Andalusia"},
    {"ES-AR", "Aragon"},
    {"ES-AS", "Principality of Asturias"},
    {"ES-CN", "Canary Islands"},
    {"ES-CB", "Cantabria"},
    {"ES-CL", "Castile and León"},
    {"ES-CM", "Castile-La Mancha"},
    {"ES-CT", "Catalonia"},
    {"ES-CE", "Ceuta"},
    {"ES-EX", "Extremadura"},
    {"ES-GA", "Galicia"},
    {"ES-IB", "Balearic Islands"},
    {"ES-RI", "La Rioja"},
    {"ES-MD", "Community of Madrid"},
    {"ES-ML", "Melilla"},
    {"ES-MC", "Region of Murcia"},
    {"ES-NC", "Chartered Community of Navarre"},
    {"ES-PV", "Basque Country"},
    {"ES-VC", "Valencian Community"},
};
// Four entries in the order NIR, SCT, ENG, WLS.
constexpr County kGB[] = {
    {"GB-NIR", "Northern Ireland"},
    {"GB-SCT", "Scotland"},
    {"GB-ENG", "England"},
    {"GB-WLS", "Wales"},
};
// MP is the capital city and MT is the province of the same name; both are separate entries.
constexpr County kMZ[] = {
    {"MZ-CD", "Cabo Delgado"},  {"MZ-GZ", "Gaza"},   {"MZ-IH", "Inhambane"}, {"MZ-MA", "Manica"},
    {"MZ-MP", "Maputo Cidade"}, {"MZ-MT", "Maputo"}, {"MZ-NA", "Nampula"},   {"MZ-NI", "Niassa"},
    {"MZ-SO", "Sofala"},        {"MZ-TE", "Tete"},   {"MZ-ZA", "Zambezia"},
};
// Ordered by name, so PT-20 sits after Aveiro and PT-30 sits after Lissabon, while the rest runs
// PT-01 to PT-18.
constexpr County kPT[] = {
    {"PT-01", "Aveiro"},    {"PT-20", "Azoren"},     {"PT-02", "Beja"},
    {"PT-03", "Braga"},     {"PT-04", "Bragança"},   {"PT-05", "Castelo Branco"},
    {"PT-06", "Coimbra"},   {"PT-07", "Évora"},      {"PT-08", "Faro"},
    {"PT-09", "Guarda"},    {"PT-10", "Leiria"},     {"PT-11", "Lissabon"},
    {"PT-30", "Madeira"},   {"PT-12", "Portalegre"}, {"PT-13", "Porto"},
    {"PT-14", "Santarém"},  {"PT-15", "Setúbal"},    {"PT-16", "Viana do Castelo"},
    {"PT-17", "Vila Real"}, {"PT-18", "Viseu"},
};
} // namespace

// Each array converts to a span of its own length. A caller that gets an empty span cannot tell an
// unlisted country from one that has no counties.
std::span<const County> countyMap(CountryCode country) {
    switch (country) {
    case CountryCode::AT:
        return kAT;
    case CountryCode::AU:
        return kAU;
    case CountryCode::CA:
        return kCA;
    case CountryCode::CH:
        return kCH;
    case CountryCode::CL:
        return kCL;
    case CountryCode::DE:
        return kDE;
    case CountryCode::ES:
        return kES;
    case CountryCode::GB:
        return kGB;
    case CountryCode::MZ:
        return kMZ;
    case CountryCode::PT:
        return kPT;
    // Every country that is not listed above, which gives an empty span. DateSystem treats an
    // empty span as "no counties".
    default:
        return {};
    }
}

} // namespace zonara::net::holidays
