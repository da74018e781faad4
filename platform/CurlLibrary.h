#pragma once
// libcurl, opened on the first request instead of by the loader at start-up. With its
// thirty-odd dependencies it added about 18 ms to every start, and most runs never use the
// network: the one-shot renderer, a saver that draws from its caches, the preferences until a
// button asks a service.
//
//   const TCurlLibrary& curl = Curl();
//   CURL* handle = curl.easy_init(); // null when libcurl is missing: report curl.loadProblem

#include <curl/curl.h>
#include <string>

namespace zonara::platform {

struct TCurlLibrary {
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_perform) easy_perform;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
    // Empty when libcurl is loaded and initialised. Otherwise why not; then easy_init and
    // slist_append give null, the others fail with CURLE_FAILED_INIT, and easy_strerror
    // says that libcurl is missing.
    std::string loadProblem;
};

// The system's libcurl (libcurl.so.4), loaded and initialised (curl_global_init) once, on the
// first call from any thread. Stays loaded until the process ends.
const TCurlLibrary& Curl();

// Why easy_init gave no handle: the load problem when libcurl is missing, else whenLoaded.
const char* NoHandleReason(const char* whenLoaded);

// Loads the library by the given file name without remembering it: for tests of a system
// without libcurl. A loaded library is initialised and never unloaded.
TCurlLibrary LoadCurlLibrary(const char* fileName);

} // namespace zonara::platform
