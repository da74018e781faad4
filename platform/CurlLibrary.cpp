/*
 * Loads libcurl at run time with dlopen and fills a TCurlLibrary with its entry points. When the
 * file does not open, a symbol is missing or curl_global_init fails, the table is filled instead
 * with functions that fail the way libcurl does. It also records a text that says why. Curl()
 * keeps one table for the whole process, built on its first call.
 */
#include "platform/CurlLibrary.h"

#include <dlfcn.h>

namespace zonara::platform {
namespace {

constexpr const char* kLibcurlFile = "libcurl.so.4";

// What every call does while libcurl is missing: fail the way libcurl itself fails.
CURL* noHandle() {
    return nullptr;
}
void noCleanup(CURL*) {}
CURLcode failSetopt(CURL*, CURLoption, ...) {
    return CURLE_FAILED_INIT;
}
CURLcode failGetinfo(CURL*, CURLINFO, ...) {
    return CURLE_FAILED_INIT;
}
CURLcode failPerform(CURL*) {
    return CURLE_FAILED_INIT;
}
const char* missingText(CURLcode) {
    return "libcurl is not installed or could not be loaded";
}
curl_slist* noList(curl_slist*, const char*) {
    return nullptr;
}
void noListFree(curl_slist*) {}

TCurlLibrary missingLibrary(std::string problem) {
    // The initialiser follows the field order of TCurlLibrary, with the problem text last.
    return {noHandle,    noCleanup, failSetopt, failGetinfo,       failPerform,
            missingText, noList,    noListFree, std::move(problem)};
}

template <class Function> bool resolve(void* library, const char* name, Function& into) {
    // dlsym returns a void pointer, which POSIX allows to be converted to a function pointer.
    into = reinterpret_cast<Function>(dlsym(library, name));
    return into != nullptr;
}

} // namespace

TCurlLibrary LoadCurlLibrary(const char* fileName) {
    // RTLD_NOW binds every symbol at load time, so a broken library fails here and not at a later
    // call. RTLD_LOCAL keeps its symbols out of the global namespace.
    void* library = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        return missingLibrary(std::string("libcurl could not be loaded (") +
                              (why ? why : fileName) + ")");
    }
    TCurlLibrary curl;
    decltype(&curl_global_init) globalInit = nullptr;
    // The && chain stops at the first symbol that is missing.
    const bool complete = resolve(library, "curl_global_init", globalInit) &&
                          resolve(library, "curl_easy_init", curl.easy_init) &&
                          resolve(library, "curl_easy_cleanup", curl.easy_cleanup) &&
                          resolve(library, "curl_easy_setopt", curl.easy_setopt) &&
                          resolve(library, "curl_easy_getinfo", curl.easy_getinfo) &&
                          resolve(library, "curl_easy_perform", curl.easy_perform) &&
                          resolve(library, "curl_easy_strerror", curl.easy_strerror) &&
                          resolve(library, "curl_slist_append", curl.slist_append) &&
                          resolve(library, "curl_slist_free_all", curl.slist_free_all);
    if (!complete)
        return missingLibrary(std::string(fileName) + " is not a usable libcurl");
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return missingLibrary("libcurl could not be initialised");
    return curl;
}

const char* NoHandleReason(const char* whenLoaded) {
    // The problem string belongs to the static table, so the returned pointer stays valid until
    // the process ends.
    const std::string& problem = Curl().loadProblem;
    return problem.empty() ? whenLoaded : problem.c_str();
}

const TCurlLibrary& Curl() {
    static const TCurlLibrary curl = LoadCurlLibrary(kLibcurlFile);
    return curl;
}

} // namespace zonara::platform
