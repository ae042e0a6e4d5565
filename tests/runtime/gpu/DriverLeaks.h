#pragma once

namespace rt::gpu::test {

// Keeps the loaded GL driver libraries in memory until the process ends (see
// DriverLeaks.cpp); call it once a GL context exists.
void pinDriverLibraries();

}  // namespace rt::gpu::test
