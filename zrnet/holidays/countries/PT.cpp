// Portugal: the national holidays of the Código do Trabalho (art. 234), the days of the two
// autonomous regions, and the municipal holiday of each district's capital for its district.

#include "zrnet/holidays/CountyMaps.h"
#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

// These arrays are the subdivision codes that a regional row is limited to: a row that takes one
// as its fourth value applies only there, while the rows that pass no list are the national
// holidays. The lists with two codes let one row cover two districts whose capitals keep the same
// day; for example, 24 June São João gives both PT-03 and PT-13. As constexpr namespace-scope
// arrays they have static storage, so the string_views they hold remain valid for the whole
// program.
constexpr std::string_view kAveiro[] = {"PT-01"};
constexpr std::string_view kAzores[] = {"PT-20"};
constexpr std::string_view kBeja[] = {"PT-02"};
constexpr std::string_view kBragaPorto[] = {"PT-03", "PT-13"};
constexpr std::string_view kBraganca[] = {"PT-04"};
constexpr std::string_view kCasteloBranco[] = {"PT-05"};
constexpr std::string_view kCoimbra[] = {"PT-06"};
constexpr std::string_view kEvora[] = {"PT-07"};
constexpr std::string_view kFaro[] = {"PT-08"};
constexpr std::string_view kGuarda[] = {"PT-09"};
constexpr std::string_view kLeiria[] = {"PT-10"};
constexpr std::string_view kLisbonVilaReal[] = {"PT-11", "PT-17"};
constexpr std::string_view kMadeira[] = {"PT-30"};
constexpr std::string_view kPortalegre[] = {"PT-12"};
constexpr std::string_view kSantarem[] = {"PT-14"};
constexpr std::string_view kSetubal[] = {"PT-15"};
constexpr std::string_view kViana[] = {"PT-16"};
constexpr std::string_view kViseu[] = {"PT-18"};

// Corpus Christi, 5 October, 1 November and 1 December were suspended from 2013 to 2015
// (Lei 23/2012) and restored in 2016 (Lei 8/2016).
constexpr YearSpan kBefore2013 = until(2012);
// The 2013–2015 gap is expressed by giving each of the four suspended holidays two rows with the
// same date and names, one under each span. For 2014 neither span matches, so 5 October is absent.
// For 2012 only the first row yields it, and for 2016 only the second does, so it is never listed
// twice.
constexpr YearSpan kFrom2016 = from(2016);

// easter<N> counts days from Easter Sunday. In 2024, with Easter on 31 March, easter<-47> gives
// Carnaval on Tuesday 13 February and easter<60> gives Corpo de Deus on Thursday 30 May. Carnaval
// is the only row typed Optional. Several days tied to Easter are regional rather than national:
// Ascension is given only to Beja, Dia dos Açores (easter<50>) only to PT-20, and 26 December only
// to Madeira.
constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Ano Novo", "New Year's Day"},
    {.date = easter<-47>,
     .localName = "Carnaval",
     .englishName = "Carnival",
     .type = PublicHolidayType::Optional},
    {on<March, 19>, "São José", "Saint Joseph's Day", kSantarem},
    {easter<-2>, "Sexta-feira Santa", "Good Friday"},
    {easter<0>, "Domingo de Páscoa", "Easter Sunday"},
    {on<April, 24>, "Feriado Municipal de Castelo Branco", "Municipal Holiday", kCasteloBranco},
    {on<April, 25>, "Dia da Liberdade", "Freedom Day"},
    {on<May, 1>, "Dia do Trabalhador", "Labour Day"},
    {on<May, 12>, "Santa Joana", "Saint Joan's Day", kAveiro},
    {on<May, 22>, "Feriado Municipal de Leiria", "Municipal Holiday", kLeiria},
    {on<May, 23>, "Feriado Municipal de Portalegre", "Municipal Holiday", kPortalegre},
    {easter<39>, "Quinta-feira da Ascensão", "Ascension Day", kBeja},
    {easter<50>, "Dia dos Açores", "Day of the Azores", kAzores},
    {.date = easter<60>,
     .localName = "Corpo de Deus",
     .englishName = "Corpus Christi",
     .years = kBefore2013},
    {.date = easter<60>,
     .localName = "Corpo de Deus",
     .englishName = "Corpus Christi",
     .years = kFrom2016},
    {on<June, 10>, "Dia de Portugal, de Camões e das Comunidades Portuguesas", "Portugal Day"},
    {on<June, 13>, "Santo António", "Saint Anthony's Day", kLisbonVilaReal},
    {on<June, 24>, "São João", "Saint John's Day", kBragaPorto},
    {on<June, 29>, "São Pedro", "Saint Peter's Day", kEvora},
    {on<July, 1>, "Dia da Região Autónoma da Madeira", "Day of Madeira", kMadeira},
    {on<July, 4>, "Rainha Santa Isabel", "Saint Elizabeth's Day", kCoimbra},
    {on<August, 15>, "Assunção de Nossa Senhora", "Assumption Day"},
    {on<August, 20>, "Nossa Senhora da Agonia", "Our Lady of Sorrows", kViana},
    {on<August, 22>, "Feriado Municipal de Bragança", "Municipal Holiday", kBraganca},
    {on<September, 7>, "Dia da Cidade de Faro", "Municipal Holiday", kFaro},
    {on<September, 15>, "Dia de Bocage", "Municipal Holiday", kSetubal},
    {on<September, 21>, "São Mateus", "Saint Matthew's Day", kViseu},
    {.date = on<October, 5>,
     .localName = "Implantação da República",
     .englishName = "Republic Day",
     .years = kBefore2013},
    {.date = on<October, 5>,
     .localName = "Implantação da República",
     .englishName = "Republic Day",
     .years = kFrom2016},
    {.date = on<November, 1>,
     .localName = "Dia de Todos-os-Santos",
     .englishName = "All Saints' Day",
     .years = kBefore2013},
    {.date = on<November, 1>,
     .localName = "Dia de Todos-os-Santos",
     .englishName = "All Saints' Day",
     .years = kFrom2016},
    {on<November, 27>, "Feriado Municipal da Guarda", "Municipal Holiday", kGuarda},
    {.date = on<December, 1>,
     .localName = "Restauração da Independência",
     .englishName = "Restoration of Independence",
     .years = kBefore2013},
    {.date = on<December, 1>,
     .localName = "Restauração da Independência",
     .englishName = "Restoration of Independence",
     .years = kFrom2016},
    {on<December, 8>, "Imaculada Conceição", "Immaculate Conception"},
    {on<December, 25>, "Natal", "Christmas Day"},
    {on<December, 26>, "Primeira Oitava", "St. Stephen's Day", kMadeira},
};

} // namespace

// Unlike the other countries shown, the constructor passes countyMap(CountryCode::PT) instead of
// {} as the third argument. This supplies the county choice that matches the PT- codes used in the
// rows above.
PortugalProvider::PortugalProvider()
    : RuleTableProvider(CountryCode::PT, kRules, countyMap(CountryCode::PT)) {}

} // namespace zonara::net::holidays
