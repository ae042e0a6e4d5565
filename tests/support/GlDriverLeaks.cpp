// Mesa's GL drivers keep a few small allocations until the process ends and
// are unloaded before LeakSanitizer looks, which then cannot tell whose they
// were. The GL tests pin the driver libraries in memory so the sanitizer can
// name them, and tests/lsan.supp leaves the drivers' allocations out of the
// report; leaks of our own code are still reported.
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <initializer_list>

#include "support/GlDriverLeaks.h"

namespace tovan::test {

void pinDriverLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const char* name = info->dlpi_name;
            if (!name || !*name) return 0;
            for (const char* driver :
                 {"_dri.so", "libgallium", "libLLVM", "libEGL_mesa", "libglapi", "libGLX_mesa"}) {
                if (std::strstr(name, driver)) {
                    // A second reference that is never closed, with NODELETE.
                    dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                }
            }
            return 0;
        },
        nullptr);
}

}  // namespace tovan::test
