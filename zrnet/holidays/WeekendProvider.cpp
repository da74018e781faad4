/*
 * Defines the six weekend definitions and maps each country to one of them. of() scans a constant
 * table of country and pointer pairs and falls back to Universal, so every result refers to one of
 * the six static objects and stays valid for the whole program.
 */
#include "zrnet/holidays/WeekendProvider.h"

#include <algorithm>
#include <array>

namespace zonara::net::holidays {

// constinit makes these constant-initialised through the constexpr constructor, so they are ready
// before any dynamic initialisation that might call of(). Each sets one bit per day, with Sunday
// as bit 0.
constinit const WeekendProvider WeekendProvider::Universal{Saturday, Sunday};
constinit const WeekendProvider WeekendProvider::SemiUniversal{Friday, Saturday};
constinit const WeekendProvider WeekendProvider::FridayOnly{Friday};
constinit const WeekendProvider WeekendProvider::SaturdayOnly{Saturday};
constinit const WeekendProvider WeekendProvider::SundayOnly{Sunday};
constinit const WeekendProvider WeekendProvider::FridaySunday{Friday, Sunday};

namespace {

using enum CountryCode;

struct WeekendOf {
    CountryCode country;
    const WeekendProvider* weekend;
};

// Each country appears once; a repeated one would be shadowed by its first row, since the search
// stops at the first match.
constexpr std::array kExceptions{
    WeekendOf{AE, &WeekendProvider::SemiUniversal}, WeekendOf{AF, &WeekendProvider::SemiUniversal},
    WeekendOf{BD, &WeekendProvider::SemiUniversal}, WeekendOf{BH, &WeekendProvider::SemiUniversal},
    WeekendOf{DZ, &WeekendProvider::SemiUniversal}, WeekendOf{EG, &WeekendProvider::SemiUniversal},
    WeekendOf{IL, &WeekendProvider::SemiUniversal}, WeekendOf{IQ, &WeekendProvider::SemiUniversal},
    WeekendOf{JO, &WeekendProvider::SemiUniversal}, WeekendOf{KW, &WeekendProvider::SemiUniversal},
    WeekendOf{LY, &WeekendProvider::SemiUniversal}, WeekendOf{MV, &WeekendProvider::SemiUniversal},
    WeekendOf{OM, &WeekendProvider::SemiUniversal}, WeekendOf{PS, &WeekendProvider::SemiUniversal},
    WeekendOf{QA, &WeekendProvider::SemiUniversal}, WeekendOf{SA, &WeekendProvider::SemiUniversal},
    WeekendOf{SD, &WeekendProvider::SemiUniversal}, WeekendOf{SY, &WeekendProvider::SemiUniversal},
    WeekendOf{YE, &WeekendProvider::SemiUniversal}, WeekendOf{DJ, &WeekendProvider::FridayOnly},
    WeekendOf{IR, &WeekendProvider::FridayOnly},    WeekendOf{SO, &WeekendProvider::FridayOnly},
    WeekendOf{NP, &WeekendProvider::SaturdayOnly},  WeekendOf{GQ, &WeekendProvider::SundayOnly},
    WeekendOf{HK, &WeekendProvider::SundayOnly},    WeekendOf{MX, &WeekendProvider::SundayOnly},
    WeekendOf{PH, &WeekendProvider::SundayOnly},    WeekendOf{UG, &WeekendProvider::SundayOnly},
    WeekendOf{BN, &WeekendProvider::FridaySunday},
};

} // namespace

const WeekendProvider& WeekendProvider::of(CountryCode country) {
    const auto* found = std::find_if(kExceptions.begin(), kExceptions.end(),
                                     [&](const WeekendOf& row) { return row.country == country; });
    // IR gives FridayOnly; a country not listed, such as AT, gives Universal.
    return found == kExceptions.end() ? Universal : *found->weekend;
}

} // namespace zonara::net::holidays
