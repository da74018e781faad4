#pragma once
// Title casing of short texts such as weather descriptions ("light rain" -> "Light Rain").
//
// Culture names are "ll", "ll-CC" or POSIX "ll_CC.UTF-8"; only the language matters for
// casing: Turkish and Azerbaijani map dotted and dotless i specially, every other name
// (unknown ones included) follows the invariant rules. Case mappings come from the C
// library's Unicode tables (the "C.UTF-8" locale), whatever the process locale is.

#include <string>
#include <string_view>

namespace zonara::net {

// Lower-cases the text, then upper-cases (title-cases) the first letter of every word, both
// under `culture`. (Lower-casing under the user's own culture instead would turn English
// "LIGHT RAIN" into "Lıght Raın" for a Turkish user.) A word is a run of letters, digits and
// combining marks; an apostrophe inside a word does not end it, so "o'NEIL" becomes "O'neil".
// Digits before a word's first letter do not belong to it ("3RD" -> "3Rd").
std::string toTitleCase(std::string_view utf8, std::string_view culture);

// The text lower-cased under the invariant rules.
std::string toLowerInvariant(std::string_view utf8);

} // namespace zonara::net
