// Mesa's GL drivers keep a few small allocations until the process ends and
// are unloaded before LeakSanitizer looks, which then cannot tell whose they
// were; and LeakSanitizer's check at exit walks the thread-local blocks of
// every library the process loaded, crashing on those of a library unloaded
// since: a closed display lets go of the driver's libraries, a closed
// libcurl (CurlLibrary opens it only while a download runs) of its TLS
// stacks and the rest it brings. The tests pin these libraries in memory, so
// the sanitizer can name them and finds every block it walks; tests/lsan.supp
// leaves the drivers' allocations out of the report, and leaks of our own
// code are still reported.
#include <dlfcn.h>
#include <link.h>

#include "runtime/io/CurlLibrary.h"
#include "support/GlDriverLeaks.h"

namespace tovan::test {

// Every library loaded now, the driver's among them, with the ones it
// opened itself rather than linked: a second reference that is never
// closed, with NODELETE.
void pinDriverLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const char* name = info->dlpi_name;
            if (name && *name) dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

void pinCurl() {
#if defined(__SANITIZE_ADDRESS__)
    // Local, as CurlLibrary opens it: nothing else may bind to its symbols.
    dlopen(rt::CurlLibrary::DEFAULT_NAME, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
#endif
}

}  // namespace tovan::test
