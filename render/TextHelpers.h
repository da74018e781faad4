#pragma once
// Small text helpers of the panels.

#include <string>
#include <vector>

namespace zonara {

// The text with every character outside '0'..'9' removed.
std::string DigitsOnly(const std::string& text);
// Replaces list with the fields of text between delimiters; quotes and blanks are ordinary
// characters. An empty text gives no fields; "a,,b" gives three.
void SplitDelimited(const std::string& text, char delimiter, std::vector<std::string>& list);
// Decimal text of value, right-aligned with blanks to at least width characters.
std::string PadIntToWidth(long long value, int width);

} // namespace zonara
