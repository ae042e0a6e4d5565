#pragma once

#include <curl/curl.h>

#include <string>

#include "runtime/value/Result.h"

namespace rt {

// libcurl, opened when the first transfer starts and closed when the last
// one ends. The client downloads at the start (the versions document, the
// update) and rarely after it, while libcurl brings some twenty libraries
// with it (two TLS stacks, Kerberos, LDAP, SSH); loaded at the start and
// kept, they stayed resident through every screen. The few that can never be
// unloaded give back their code pages at the closing (LibraryPages).
//
//     auto curl = CurlLibrary::acquire();
//     if (!curl) report(curl.error());
//     CURL* easy = curl.value()->easy_init();
//     ...
//     CurlLibrary::release();   // once for each acquire that succeeded
//
// The functions are looked up once per opening. Everything runs on the
// loop's thread.
class CurlLibrary {
public:
    static constexpr const char* DEFAULT_NAME = "libcurl.so.4";

    struct Api {
        CURLcode (*global_init)(long flags);
        void (*global_cleanup)();
        CURLM* (*multi_init)();
        CURLMcode (*multi_cleanup)(CURLM* multi);
        CURLMcode (*multi_add_handle)(CURLM* multi, CURL* easy);
        CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* easy);
        CURLMcode (*multi_perform)(CURLM* multi, int* running);
        CURLMsg* (*multi_info_read)(CURLM* multi, int* left);
        CURL* (*easy_init)();
        void (*easy_cleanup)(CURL* easy);
        CURLcode (*easy_setopt)(CURL* easy, CURLoption option, ...);
        CURLcode (*easy_getinfo)(CURL* easy, CURLINFO info, ...);
        const char* (*easy_strerror)(CURLcode code);
    };

    // The library's functions, the library opened and initialised if no one
    // holds it; or why it cannot be had (the file missing, a function
    // missing, its initialisation refused).
    static Result<const Api*> acquire();
    // Ends one acquire; the last one cleans curl up and closes the library.
    static void release();

    static bool loaded();
    // The file to open (tests name a missing one); empty restores the default.
    static void setLibraryName(std::string name);
};

}  // namespace rt
