// Any text as an address from outside (the forum service's answer, a
// package address of the versions document): the opener is handed only
// absolute http(s) addresses with a host, nothing with blanks, control
// characters or backslashes, nothing that could read as an option, and an
// https-only open only https ones.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/UrlOpener.h"
#include "runtime/io/Log.h"

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

std::string launched;
int launches = 0;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (rt::setLogSink([](std::string_view, std::string_view) {}),
                               UrlOpener::setLauncher([](const std::string&, const std::string& address) {
                                   launched = address;
                                   ++launches;
                                   return true;
                               }),
                               true);
    (void)quiet;
    std::string_view url(reinterpret_cast<const char*>(data), size);
    const bool web = UrlOpener::isWebAddress(url);
    const bool https = UrlOpener::isHttpsAddress(url);
    if (https && !web) __builtin_trap();
    if (web) {
        if (!startsWithNoCase(url, "http://") && !startsWithNoCase(url, "https://")) __builtin_trap();
        for (unsigned char c : url) {
            if (c <= 0x20 || c == 0x7f || c == '\\') __builtin_trap();
        }
    }
    if (https && !startsWithNoCase(url, "https://")) __builtin_trap();

    launches = 0;
    if (UrlOpener::open(url) != web) __builtin_trap();
    if (UrlOpener::openHttps(url) != https) __builtin_trap();
    if (launches != int(web) + int(https)) __builtin_trap();
    if (launches > 0 && launched != url) __builtin_trap();
    return 0;
}
