#pragma once
// Calls into the holiday exports with UTF-8 text and takes ownership of their results.

#include "zrnet/Utf16.h"
#include "zrnet/ZRNet.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace holiday_test {

// Copies and frees a text result; a null result fails the test (text exports never answer
// null) and reads as "".
inline std::string take(char16_t* result) {
    EXPECT_NE(result, nullptr) << "a text export answered null";
    if (!result)
        return {};
    std::string text = zonara::net::fromUtf16(result);
    CoTaskMemFree(result);
    return text;
}

inline std::u16string u16(const std::string& text) {
    return zonara::net::toUtf16(text);
}

// Splits text into its CR LF-terminated lines; a line without CR LF fails the test.
inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "line without CR LF: " << text.substr(start);
            out.push_back(text.substr(start));
            break;
        }
        out.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

inline std::string byYear(const std::string& country, int year) {
    return take(GetPublicHolidaysByYear(u16(country).c_str(), year));
}

inline bool byCounty(const std::string& country, const std::string& county, int y, int m, int d) {
    const ZRBOOL answer =
        IsPublicHolidayByCounty(u16(country).c_str(), u16(county).c_str(), y, m, d);
    EXPECT_TRUE(answer == 0 || answer == 1) << "BOOL result " << answer;
    return answer != 0;
}

inline bool national(const std::string& country, int y, int m, int d) {
    const ZRBOOL answer = IsPublicHoliday(u16(country).c_str(), y, m, d);
    EXPECT_TRUE(answer == 0 || answer == 1) << "BOOL result " << answer;
    return answer != 0;
}

} // namespace holiday_test
