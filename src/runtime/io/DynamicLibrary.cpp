/*
 * Wraps dlopen, dlsym and dlclose, handing out a handle only after the caller's look-up has found
 * its functions.
 */
#include "runtime/io/DynamicLibrary.h"

#include <dlfcn.h>

namespace rt {

Result<void*> DynamicLibrary::open(const std::string& name, const LookUp& lookUp) {
    // RTLD_NOW resolves the library's own undefined functions here, so a broken dependency fails
    // the opening instead of a later call.
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return Result<void*>::failure(ErrorKind::Io, "cannot load " + name + ": " + dlerror());
    if (const char* missing = lookUp(DynamicLibrary(handle))) {
        dlclose(handle);
        return Result<void*>::failure(ErrorKind::Malformed, name + " has no " + missing);
    }
    return Result<void*>::success(handle);
}

void DynamicLibrary::close(void* handle) {
    dlclose(handle);
}

void* DynamicLibrary::address(const char* symbol) const {
    return dlsym(handle_, symbol);
}

}  // namespace rt
