/*
 * Maps between CountryCode enumerators, their two-letter code texts and their English names, with
 * every table built at compile time. kCodeTexts holds each enumerator's letters at the
 * enumerator's integer value. kIndexByLetters inverts that over all 676 upper-case letter pairs,
 * so turning text into a code is one array read. findCountryCode accepts exactly two upper-case
 * ASCII letters; findCountryCodeIgnoringCase first raises ASCII lower case. Both answer nullopt
 * for anything else or for an unknown pair. countryNames hands out the name table in its own
 * listing order, which is not enumerator order.
 */
#include "zrnet/holidays/CountryCode.h"

#include <array>

namespace zonara::net::holidays {
namespace {

// Sized by kCountryCount, so listing more entries fails to compile, while listing fewer would
// leave default-valued entries at the end. The order here is the listing order callers see, not
// enumerator order: this table starts with AF, while enumerator 0 is AD.
constexpr std::array<CountryName, kCountryCount> kCountryNames{{
    {CountryCode::AF, "Afghanistan"},
    {CountryCode::AX, "Åland Islands"},
    {CountryCode::AL, "Albania"},
    {CountryCode::DZ, "Algeria"},
    {CountryCode::AS, "American Samoa"},
    {CountryCode::AD, "Andorra"},
    {CountryCode::AO, "Angola"},
    {CountryCode::AI, "Anguilla"},
    {CountryCode::AQ, "Antarctica"},
    {CountryCode::AG, "Antigua and Barbuda"},
    {CountryCode::AR, "Argentina"},
    {CountryCode::AM, "Armenia"},
    {CountryCode::AW, "Aruba"},
    {CountryCode::AU, "Australia"},
    {CountryCode::AT, "Austria"},
    {CountryCode::AZ, "Azerbaijan"},
    {CountryCode::BS, "Bahamas"},
    {CountryCode::BH, "Bahrain"},
    {CountryCode::BD, "Bangladesh"},
    {CountryCode::BB, "Barbados"},
    {CountryCode::BY, "Belarus"},
    {CountryCode::BE, "Belgium"},
    {CountryCode::BZ, "Belize"},
    {CountryCode::BJ, "Benin"},
    {CountryCode::BM, "Bermuda"},
    {CountryCode::BT, "Bhutan"},
    {CountryCode::BO, "Bolivia (Plurinational State of)"},
    {CountryCode::BQ, "Bonaire, Sint Eustatius and Saba"},
    {CountryCode::BA, "Bosnia and Herzegovina"},
    {CountryCode::BW, "Botswana"},
    {CountryCode::BV, "Bouvet Island"},
    {CountryCode::BR, "Brazil"},
    {CountryCode::IO, "British Indian Ocean Territory"},
    {CountryCode::BN, "Brunei Darussalam"},
    {CountryCode::BG, "Bulgaria"},
    {CountryCode::BF, "Burkina Faso"},
    {CountryCode::BI, "Burundi"},
    {CountryCode::CI, "Côte d'Ivoire"},
    {CountryCode::CV, "Cabo Verde"},
    {CountryCode::KH, "Cambodia"},
    {CountryCode::CM, "Cameroon"},
    {CountryCode::CA, "Canada"},
    {CountryCode::KY, "Cayman Islands"},
    {CountryCode::CF, "Central African Republic"},
    {CountryCode::TD, "Chad"},
    {CountryCode::CL, "Chile"},
    {CountryCode::CN, "China"},
    {CountryCode::CX, "Christmas Island"},
    {CountryCode::CC, "Cocos (Keeling) Islands"},
    {CountryCode::CO, "Colombia"},
    {CountryCode::KM, "Comoros"},
    {CountryCode::CD, "Congo (Democratic Republic of the)"},
    {CountryCode::CG, "Congo"},
    {CountryCode::CK, "Cook Islands"},
    {CountryCode::CR, "Costa Rica"},
    {CountryCode::HR, "Croatia"},
    {CountryCode::CU, "Cuba"},
    {CountryCode::CW, "Curaçao"},
    {CountryCode::CY, "Cyprus"},
    {CountryCode::CZ, "Czech Republic"},
    {CountryCode::DK, "Denmark"},
    {CountryCode::DJ, "Djibouti"},
    {CountryCode::DM, "Dominica"},
    {CountryCode::DO, "Dominican Republic"},
    {CountryCode::TL, "East Timor"},
    {CountryCode::EC, "Ecuador"},
    {CountryCode::EG, "Egypt"},
    {CountryCode::SV, "El Salvador"},
    {CountryCode::GQ, "Equatorial Guinea"},
    {CountryCode::ER, "Eritrea"},
    {CountryCode::EE, "Estonia"},
    {CountryCode::ET, "Ethiopia"},
    {CountryCode::FK, "Falkland Islands (Malvinas)"},
    {CountryCode::FO, "Faroe Islands"},
    {CountryCode::FJ, "Fiji"},
    {CountryCode::FI, "Finland"},
    {CountryCode::FR, "France"},
    {CountryCode::GF, "French Guiana"},
    {CountryCode::PF, "French Polynesia"},
    {CountryCode::TF, "French Southern Territories"},
    {CountryCode::GA, "Gabon"},
    {CountryCode::GM, "Gambia"},
    {CountryCode::GE, "Georgia"},
    {CountryCode::DE, "Germany"},
    {CountryCode::GH, "Ghana"},
    {CountryCode::GI, "Gibraltar"},
    {CountryCode::GR, "Greece"},
    {CountryCode::GL, "Greenland"},
    {CountryCode::GD, "Grenada"},
    {CountryCode::GP, "Guadeloupe"},
    {CountryCode::GU, "Guam"},
    {CountryCode::GT, "Guatemala"},
    {CountryCode::GG, "Guernsey"},
    {CountryCode::GW, "Guinea-Bissau"},
    {CountryCode::GN, "Guinea"},
    {CountryCode::GY, "Guyana"},
    {CountryCode::HT, "Haiti"},
    {CountryCode::HM, "Heard Island and McDonald Islands"},
    {CountryCode::HN, "Honduras"},
    {CountryCode::HK, "Hong Kong"},
    {CountryCode::HU, "Hungary"},
    {CountryCode::IS, "Iceland"},
    {CountryCode::IN, "India"},
    {CountryCode::ID, "Indonesia"},
    {CountryCode::IR, "Iran (Islamic Republic of)"},
    {CountryCode::IQ, "Iraq"},
    {CountryCode::IE, "Ireland"},
    {CountryCode::IM, "Isle of Man"},
    {CountryCode::IL, "Israel"},
    {CountryCode::IT, "Italy"},
    {CountryCode::JM, "Jamaica"},
    {CountryCode::JP, "Japan"},
    {CountryCode::JE, "Jersey"},
    {CountryCode::JO, "Jordan"},
    {CountryCode::KZ, "Kazakhstan"},
    {CountryCode::KE, "Kenya"},
    {CountryCode::KI, "Kiribati"},
    {CountryCode::KW, "Kuwait"},
    {CountryCode::KG, "Kyrgyzstan"},
    {CountryCode::LA, "Laos"},
    {CountryCode::LV, "Latvia"},
    {CountryCode::LB, "Lebanon"},
    {CountryCode::LS, "Lesotho"},
    {CountryCode::LR, "Liberia"},
    {CountryCode::LY, "Libya"},
    {CountryCode::LI, "Liechtenstein"},
    {CountryCode::LT, "Lithuania"},
    {CountryCode::LU, "Luxembourg"},
    {CountryCode::MO, "Macao"},
    {CountryCode::MK, "Macedonia (the former Yugoslav Republic of)"},
    {CountryCode::MG, "Madagascar"},
    {CountryCode::MW, "Malawi"},
    {CountryCode::MY, "Malaysia"},
    {CountryCode::MV, "Maldives"},
    {CountryCode::ML, "Mali"},
    {CountryCode::MT, "Malta"},
    {CountryCode::MH, "Marshall Islands"},
    {CountryCode::MQ, "Martinique"},
    {CountryCode::MR, "Mauritania"},
    {CountryCode::MU, "Mauritius"},
    {CountryCode::YT, "Mayotte"},
    {CountryCode::MX, "Mexico"},
    {CountryCode::FM, "Micronesia (Federated States of)"},
    {CountryCode::MD, "Moldova (Republic of)"},
    {CountryCode::MC, "Monaco"},
    {CountryCode::MN, "Mongolia"},
    {CountryCode::ME, "Montenegro"},
    {CountryCode::MS, "Montserrat"},
    {CountryCode::MA, "Morocco"},
    {CountryCode::MZ, "Mozambique"},
    {CountryCode::MM, "Myanmar"},
    {CountryCode::NA, "Namibia"},
    {CountryCode::NR, "Nauru"},
    {CountryCode::NP, "Nepal"},
    {CountryCode::NL, "Netherlands"},
    {CountryCode::NC, "New Caledonia"},
    {CountryCode::NZ, "New Zealand"},
    {CountryCode::NI, "Nicaragua"},
    {CountryCode::NE, "Niger"},
    {CountryCode::NG, "Nigeria"},
    {CountryCode::NU, "Niue"},
    {CountryCode::NF, "Norfolk Island"},
    {CountryCode::KP, "North Korea"},
    {CountryCode::MP, "Northern Mariana Islands"},
    {CountryCode::NO, "Norway"},
    {CountryCode::OM, "Oman"},
    {CountryCode::PK, "Pakistan"},
    {CountryCode::PW, "Palau"},
    {CountryCode::PS, "Palestine, State of"},
    {CountryCode::PA, "Panama"},
    {CountryCode::PG, "Papua New Guinea"},
    {CountryCode::PY, "Paraguay"},
    {CountryCode::PE, "Peru"},
    {CountryCode::PH, "Philippines"},
    {CountryCode::PN, "Pitcairn"},
    {CountryCode::PL, "Poland"},
    {CountryCode::PT, "Portugal"},
    {CountryCode::PR, "Puerto Rico"},
    {CountryCode::QA, "Qatar"},
    {CountryCode::RE, "Réunion"},
    {CountryCode::RO, "Romania"},
    {CountryCode::RU, "Russian Federation"},
    {CountryCode::RW, "Rwanda"},
    {CountryCode::BL, "Saint Barthélemy"},
    {CountryCode::SH, "Saint Helena, Ascension and Tristan da Cunha"},
    {CountryCode::KN, "Saint Kitts and Nevis"},
    {CountryCode::LC, "Saint Lucia"},
    {CountryCode::MF, "Saint Martin (French part)"},
    {CountryCode::PM, "Saint Pierre and Miquelon"},
    {CountryCode::VC, "Saint Vincent and the Grenadines"},
    {CountryCode::WS, "Samoa"},
    {CountryCode::SM, "San Marino"},
    {CountryCode::ST, "Sao Tome and Principe"},
    {CountryCode::SA, "Saudi Arabia"},
    {CountryCode::SN, "Senegal"},
    {CountryCode::RS, "Serbia"},
    {CountryCode::SC, "Seychelles"},
    {CountryCode::SL, "Sierra Leone"},
    {CountryCode::SG, "Singapore"},
    {CountryCode::SX, "Sint Maarten (Dutch part)"},
    {CountryCode::SK, "Slovakia"},
    {CountryCode::SI, "Slovenia"},
    {CountryCode::SB, "Solomon Islands"},
    {CountryCode::SO, "Somalia"},
    {CountryCode::ZA, "South Africa"},
    {CountryCode::GS, "South Georgia and the South Sandwich Islands"},
    {CountryCode::KR, "South Korea"},
    {CountryCode::SS, "South Sudan"},
    {CountryCode::ES, "Spain"},
    {CountryCode::LK, "Sri Lanka"},
    {CountryCode::SD, "Sudan"},
    {CountryCode::SR, "Suriname"},
    {CountryCode::SJ, "Svalbard and Jan Mayen"},
    {CountryCode::SZ, "Swaziland"},
    {CountryCode::SE, "Sweden"},
    {CountryCode::CH, "Switzerland"},
    {CountryCode::SY, "Syrian Arab Republic"},
    {CountryCode::TW, "Taiwan, Province of China[a]"},
    {CountryCode::TJ, "Tajikistan"},
    {CountryCode::TZ, "Tanzania, United Republic of"},
    {CountryCode::TH, "Thailand"},
    {CountryCode::TG, "Togo"},
    {CountryCode::TK, "Tokelau"},
    {CountryCode::TO, "Tonga"},
    {CountryCode::TT, "Trinidad and Tobago"},
    {CountryCode::TN, "Tunisia"},
    {CountryCode::TR, "Turkey"},
    {CountryCode::TM, "Turkmenistan"},
    {CountryCode::TC, "Turks and Caicos Islands"},
    {CountryCode::TV, "Tuvalu"},
    {CountryCode::UG, "Uganda"},
    {CountryCode::UA, "Ukraine"},
    {CountryCode::AE, "United Arab Emirates"},
    {CountryCode::GB, "United Kingdom of Great Britain and Northern Ireland"},
    {CountryCode::UM, "United States Minor Outlying Islands"},
    {CountryCode::US, "United States of America"},
    {CountryCode::UY, "Uruguay"},
    {CountryCode::UZ, "Uzbekistan"},
    {CountryCode::VU, "Vanuatu"},
    {CountryCode::VA, "Vatican City Holy See"},
    {CountryCode::VE, "Venezuela (Bolivarian Republic of)"},
    {CountryCode::VN, "Viet Nam"},
    {CountryCode::VG, "Virgin Islands (British)"},
    {CountryCode::VI, "Virgin Islands (U.S.)"},
    {CountryCode::WF, "Wallis and Futuna"},
    {CountryCode::EH, "Western Sahara"},
    {CountryCode::YE, "Yemen"},
    {CountryCode::ZM, "Zambia"},
    {CountryCode::ZW, "Zimbabwe"},
}};

// Code text by enumerator; the enumeration is in alphabetical order, so is this.
constexpr std::array<std::array<char, 2>, kCountryCount> kCodeTexts = [] {
    // Pair i is written to texts[i], so codeText relies on the string listing the pairs in exactly
    // enumerator order.
    std::array<std::array<char, 2>, kCountryCount> texts{};
    constexpr std::string_view kAll =
        "ADAEAFAGAIALAMAOAQARASATAUAWAXAZBABBBDBEBFBGBHBIBJBLBMBNBOBQBRBSBTBVBWBYBZCACCCD"
        "CFCGCHCICKCLCMCNCOCRCUCVCWCXCYCZDEDJDKDMDODZECEEEGEHERESETFIFJFKFMFOFRGAGBGDGEGF"
        "GGGHGIGLGMGNGPGQGRGSGTGUGWGYHKHMHNHRHTHUIDIEILIMINIOIQIRISITJEJMJOJPKEKGKHKIKMKN"
        "KPKRKWKYKZLALBLCLILKLRLSLTLULVLYMAMCMDMEMFMGMHMKMLMMMNMOMPMQMRMSMTMUMVMWMXMYMZNA"
        "NCNENFNGNINLNONPNRNUNZOMPAPEPFPGPHPKPLPMPNPRPSPTPWPYQARERORSRURWSASBSCSDSESGSHSI"
        "SJSKSLSMSNSOSRSSSTSVSXSYSZTCTDTFTGTHTJTKTLTMTNTOTRTTTVTWTZUAUGUMUSUYUZVAVCVEVGVI"
        "VNVUWFWSYEYTZAZMZW";
    // Catches a pair being added to or dropped from the string without the enumerator count
    // changing, and the reverse.
    static_assert(kAll.size() == 2 * kCountryCount);
    for (int i = 0; i < kCountryCount; ++i)
        texts[i] = {kAll[2 * i], kAll[2 * i + 1]};
    return texts;
}();

// Marks a letter pair with no country; it is stored in a short table and compared after promotion
// back to int.
constexpr int kNoCode = -1;

// Enumerator index by the two upper-case letters, for lookups in constant time.
constexpr std::array<short, 26 * 26> kIndexByLetters = [] {
    std::array<short, 26 * 26> index{};
    // Fills every slot with kNoCode first, so the 676 minus kCountryCount pairs that name no
    // country read as absent rather than as index 0.
    index.fill(kNoCode);
    for (int i = 0; i < kCountryCount; ++i)
        index[(kCodeTexts[i][0] - 'A') * 26 + (kCodeTexts[i][1] - 'A')] = static_cast<short>(i);
    return index;
}();

constexpr bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
constexpr char toUpper(char c) {
    // Shifts only ASCII a-z down by 32 to A-Z; every other byte passes unchanged and is then
    // rejected by isUpper in lookup.
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

std::optional<CountryCode> lookup(char first, char second) {
    // The range check comes first because it keeps the table index within 0 to 675; a digit, a
    // space or a byte of a multibyte character ends the lookup here.
    if (!isUpper(first) || !isUpper(second))
        return std::nullopt;
    const int index = kIndexByLetters[(first - 'A') * 26 + (second - 'A')];
    // A well-formed pair such as "ZZ" that names no country stops here.
    if (index == kNoCode)
        return std::nullopt;
    return static_cast<CountryCode>(index);
}

} // namespace

std::span<const CountryName> countryNames() {
    // The span points into a namespace-scope table, so it stays valid for the program's lifetime.
    return kCountryNames;
}

std::string_view codeText(CountryCode code) {
    // The enumerator indexes the table directly with no check, so code must be a real enumerator
    // below kCountryCount. The returned view points into static storage.
    const auto& text = kCodeTexts[static_cast<int>(code)];
    return {text.data(), text.size()};
}

std::optional<CountryCode> findCountryCode(std::string_view text) {
    // Length is counted in bytes with no trimming, so "", "DEU" and " DE" all answer nullopt.
    if (text.size() != 2)
        return std::nullopt;
    return lookup(text[0], text[1]);
}

std::optional<CountryCode> findCountryCodeIgnoringCase(std::string_view text) {
    if (text.size() != 2)
        return std::nullopt;
    // "de" and "De" both become "DE"; a two-byte UTF-8 character also has size 2, but its bytes
    // are not ASCII letters, so it fails in lookup.
    return lookup(toUpper(text[0]), toUpper(text[1]));
}

} // namespace zonara::net::holidays
