#include "runtime/app/DriverPages.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

#include "runtime/io/LibraryPages.h"

namespace rt {
namespace {

std::string fileName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool startsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

std::vector<std::string> loadedDriverLibraries() {
    std::vector<std::string> found;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            if (info->dlpi_name && DriverPages::isDriver(info->dlpi_name))
                static_cast<std::vector<std::string>*>(data)->push_back(info->dlpi_name);
            return 0;
        },
        &found);
    return found;
}

}  // namespace

bool DriverPages::isCodeGenerator(const std::string& path) {
    return startsWith(fileName(path), "libLLVM");
}

bool DriverPages::isDriver(const std::string& path) {
    const std::string name = fileName(path);
    // Mesa's drivers (swrast_dri.so and its kin) live in a dri folder; the
    // rest are the libraries they bring.
    return isCodeGenerator(path) || path.find("/dri/") != std::string::npos ||
           startsWith(name, "libgallium") || startsWith(name, "libglapi") ||
           startsWith(name, "libGLX_mesa") || startsWith(name, "libEGL_mesa");
}

size_t DriverPages::releaseAfterFirstContext() {
    static bool done = false;
    if (done) return 0;
    done = true;
    size_t advised = 0;
    for (const std::string& path : loadedDriverLibraries()) {
        // Already loaded: this only finds the handle, and the close below
        // only drops the reference taken here.
        void* handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
        if (!handle) continue;
        advised += isCodeGenerator(path) ? LibraryPages::releaseReadOnly(handle)
                                         : LibraryPages::releaseLoadOnly(handle);
        dlclose(handle);
    }
    return advised;
}

}  // namespace rt
