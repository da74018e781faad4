/*
 * Checks the wrapper that loads libcurl at run time. Curl() hands out one shared instance that
 * passes calls through to the system library. A library that is absent, or that loads but is not
 * libcurl, yields a wrapper whose loadProblem names the cause. Every call on that wrapper then
 * returns a failure value instead of crashing.
 */
#include "platform/CurlLibrary.h"

#include <gtest/gtest.h>
#include <string>

namespace zonara::platform {
namespace {

TEST(CurlLibrary, SystemLibraryLoadsOnceAndMakesHandles) {
    const TCurlLibrary& curl = Curl();
    ASSERT_EQ(curl.loadProblem, "");
    // The same address on a second call shows the library is loaded once and shared.
    EXPECT_EQ(&Curl(), &curl);
    CURL* handle = curl.easy_init();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(curl.easy_setopt(handle, CURLOPT_URL, "http://127.0.0.1:9/"), CURLE_OK);
    EXPECT_EQ(curl.easy_setopt(handle, CURLOPT_TIMEOUT, 5L), CURLE_OK);
    // Starts at -1 so the check proves getinfo wrote the value; with no transfer performed the
    // response code reads 0.
    long status = -1;
    EXPECT_EQ(curl.easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status), CURLE_OK);
    EXPECT_EQ(status, 0);
    curl.easy_cleanup(handle);
    EXPECT_STREQ(curl.easy_strerror(CURLE_OK), "No error");
}

// Without libcurl every request fails with a reason instead of the program not starting.
TEST(CurlLibrary, MissingOrForeignLibraryFailsEveryCall) {
    struct Row {
        const char* file;
        const char* problem;
    };
    // libc.so.6 loads but lacks the curl functions, which gives a different sentence; only a
    // prefix is compared because more text follows the opening bracket.
    const Row rows[] = {
        {"libcurl-absent.so.0", "libcurl could not be loaded (libcurl-absent.so.0"},
        {"libc.so.6", "libc.so.6 is not a usable libcurl"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        const TCurlLibrary curl = LoadCurlLibrary(row.file);
        EXPECT_TRUE(curl.loadProblem.starts_with(row.problem)) << curl.loadProblem;
        EXPECT_EQ(curl.easy_init(), nullptr);
        EXPECT_EQ(curl.easy_setopt(nullptr, CURLOPT_URL, "http://127.0.0.1/"), CURLE_FAILED_INIT);
        long status = 0;
        EXPECT_EQ(curl.easy_getinfo(nullptr, CURLINFO_RESPONSE_CODE, &status), CURLE_FAILED_INIT);
        EXPECT_EQ(curl.easy_perform(nullptr), CURLE_FAILED_INIT);
        EXPECT_EQ(curl.slist_append(nullptr, "Accept: */*"), nullptr);
        EXPECT_STREQ(curl.easy_strerror(CURLE_FAILED_INIT),
                     "libcurl is not installed or could not be loaded");
        // Cleanup calls on null must be harmless in a failed wrapper.
        curl.easy_cleanup(nullptr);
        curl.slist_free_all(nullptr);
    }
}

} // namespace
} // namespace zonara::platform
