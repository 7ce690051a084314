#pragma once

#include <curl/curl.h>

namespace platform::http {

// The transfer library, opened when it is first needed rather than with the program: together with the twenty-odd
// libraries that it brings along, it would add a third to the start of the process.
struct CurlLibrary {
    // Opens it on the first call, or waits for loadBeside(). Throws std::runtime_error when it cannot be opened.
    static const CurlLibrary& get();

    // Begins to open it on another thread.
    static void loadBeside();

    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_share_init) share_init;
    decltype(&curl_share_setopt) share_setopt;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
};

} // namespace platform::http
