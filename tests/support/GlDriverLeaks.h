#pragma once

namespace tovan::test {

// Keeps the loaded GL driver libraries in memory until the process ends (see
// GlDriverLeaks.cpp); call it once a GL context exists.
void pinDriverLibraries();

}  // namespace tovan::test
