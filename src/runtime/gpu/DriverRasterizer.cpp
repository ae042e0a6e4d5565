/*
 * Sets an environment variable for the GL driver unless one already exists.
 */
#include "runtime/gpu/DriverRasterizer.h"

#include <cstdlib>

namespace rt::gpu {

bool DriverRasterizer::keepGeneral() {
    if (std::getenv("LP_PERF")) return false;
    setenv("LP_PERF", "no_rast_linear", 0);
    return true;
}

}  // namespace rt::gpu
