#pragma once

#include <functional>
#include <string>

#include "runtime/value/Result.h"

namespace rt {

// A shared library the client calls through a table of function pointers
// instead of linking it (MixerLibrary, CurlLibrary), so that it and what it
// brings are mapped only once it is needed. It is opened locally: its
// symbols are reached through the table only, and nothing else in the
// process binds to them, which is what lets it be closed again.
//
//     const char* lookUp(const DynamicLibrary& library, Api& a) {
//         if (!library.find("f", a.f)) return "f";   // the first one missing
//         return nullptr;
//     }
//     auto handle = DynamicLibrary::open(name, [&](auto& l) { return lookUp(l, api); });
//     ...
//     DynamicLibrary::close(handle.value());
//
// The object only lends the handle to the look-up; the caller keeps the
// handle open returns and closes it.
class DynamicLibrary {
public:
    // Names the first function the library lacks, or null when it has them all.
    using LookUp = std::function<const char*(const DynamicLibrary& library)>;

    // The library's handle, its table filled through lookUp; or why it cannot
    // be had (the file missing, a function missing: then it is closed again).
    static Result<void*> open(const std::string& name, const LookUp& lookUp);
    static void close(void* handle);

    // Points into at the library's function; false when the library lacks it.
    template <typename F>
    bool find(const char* symbol, F& into) const {
        into = reinterpret_cast<F>(address(symbol));
        return into != nullptr;
    }

private:
    explicit DynamicLibrary(void* handle) : handle_(handle) {}
    void* address(const char* symbol) const;

    void* handle_;
};

}  // namespace rt
