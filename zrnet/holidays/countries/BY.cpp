// Belarus: the state holidays and holiday days off of Presidential Decree No. 157 (1998) as
// amended; 2 January is a day off again since 2020. Radunitsa is the Tuesday nine days after
// Orthodox Easter.

#include "zrnet/holidays/countries/EuropeRules.h"
#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Новы год", "New Year's Day"},
    {.date = on<January, 2>,
     .localName = "Новы год",
     .englishName = "New Year's Day",
     .launchYear = 2020,
     .years = from(2020)},
    {on<January, 7>, "Нараджэнне Хрыстова (праваслаўнае Раство)", "Orthodox Christmas Day"},
    {on<March, 8>, "Дзень жанчын", "International Women's Day"},
    {orthodoxEaster<9>, "Радаўніца", "Commemoration Day"},
    {on<May, 1>, "Свята працы", "Labour Day"},
    {on<May, 9>, "Дзень Перамогі", "Victory Day"},
    {on<July, 3>, "Дзень Незалежнасці", "Independence Day"},
    {on<November, 7>, "Дзень Кастрычніцкай рэвалюцыі", "October Revolution Day"},
    {on<December, 25>, "Нараджэнне Хрыстова (каталіцкае Раство)", "Catholic Christmas Day"},
};

} // namespace

BelarusProvider::BelarusProvider() : RuleTableProvider(CountryCode::BY, kRules, {}) {}

} // namespace zonara::net::holidays
