/*
 * Shares one opening of libcurl among its users by counting them. The first acquire notes what is
 * mapped, opens the library, fills the function table and runs curl's global initialisation; the
 * release that takes the count to zero cleans curl up, closes the library and hands the earlier
 * note to LibraryPages. Handle, table, count and name live in one static object without a lock, so
 * the calls must stay on one thread.
 */
#include "runtime/io/CurlLibrary.h"

#include <vector>

#include "runtime/io/DynamicLibrary.h"
#include "runtime/io/LibraryPages.h"

namespace rt {
namespace {

struct Opened {
    // Set once opening and initialisation have both succeeded, so null also covers a failed
    // attempt, and the next acquire tries again.
    void* handle = nullptr;
    CurlLibrary::Api api{};
    int users = 0;
    std::string name;
    // What was mapped before the opening: what stays after the closing
    // beyond it came with libcurl.
    std::vector<uintptr_t> before;
};

Opened& opened() {
    static Opened o;
    return o;
}

// The name of the first function the library lacks, or null.
const char* lookUp(const DynamicLibrary& library, CurlLibrary::Api& a) {
    if (!library.find("curl_global_init", a.global_init)) return "curl_global_init";
    if (!library.find("curl_global_cleanup", a.global_cleanup)) return "curl_global_cleanup";
    if (!library.find("curl_multi_init", a.multi_init)) return "curl_multi_init";
    if (!library.find("curl_multi_cleanup", a.multi_cleanup)) return "curl_multi_cleanup";
    if (!library.find("curl_multi_add_handle", a.multi_add_handle)) return "curl_multi_add_handle";
    if (!library.find("curl_multi_remove_handle", a.multi_remove_handle)) return "curl_multi_remove_handle";
    if (!library.find("curl_multi_perform", a.multi_perform)) return "curl_multi_perform";
    if (!library.find("curl_multi_info_read", a.multi_info_read)) return "curl_multi_info_read";
    if (!library.find("curl_easy_init", a.easy_init)) return "curl_easy_init";
    if (!library.find("curl_easy_cleanup", a.easy_cleanup)) return "curl_easy_cleanup";
    if (!library.find("curl_easy_setopt", a.easy_setopt)) return "curl_easy_setopt";
    if (!library.find("curl_easy_getinfo", a.easy_getinfo)) return "curl_easy_getinfo";
    if (!library.find("curl_easy_strerror", a.easy_strerror)) return "curl_easy_strerror";
    return nullptr;
}

Result<void*> open(const std::string& name, CurlLibrary::Api& api) {
    auto handle = DynamicLibrary::open(name, [&api](auto& library) { return lookUp(library, api); });
    if (!handle) return handle;
    // Initialised before the handle reaches the shared state: a refusal leaves just the mapping to
    // undo.
    if (api.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        DynamicLibrary::close(handle.value());
        return Result<void*>::failure(name + " refused to initialise");
    }
    return handle;
}

}  // namespace

Result<const CurlLibrary::Api*> CurlLibrary::acquire() {
    Opened& o = opened();
    if (!o.handle) {
        o.before = LibraryPages::loaded();
        auto handle = open(o.name.empty() ? DEFAULT_NAME : o.name, o.api);
        if (!handle) return Result<const Api*>::failure(handle);
        o.handle = handle.value();
    }
    ++o.users;
    return Result<const Api*>::success(&o.api);
}

void CurlLibrary::release() {
    Opened& o = opened();
    // With two users the first release lowers 2 to 1 and returns, and the second goes on to close.
    // A release at zero is ignored, so the count never turns negative.
    if (o.users == 0 || --o.users > 0) return;
    // Must come before the close, since the pointer leads into the library's own code.
    o.api.global_cleanup();
    DynamicLibrary::close(o.handle);
    o.handle = nullptr;
    o.api = {};
    // The TLS libraries cannot be unloaded and stay with the pages curl's
    // initialisation ran; nothing calls them until the next download.
    LibraryPages::releaseLeftSince(o.before);
}

bool CurlLibrary::loaded() {
    return opened().handle != nullptr;
}

void CurlLibrary::setLibraryName(std::string name) {
    // Read at the next opening; a library already open stays in use.
    opened().name = std::move(name);
}

}  // namespace rt
