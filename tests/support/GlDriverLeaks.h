#pragma once

namespace tovan::test {

// Keeps the loaded GL driver libraries, with every other library loaded so
// far, in memory until the process ends (see GlDriverLeaks.cpp); call it
// once a GL context exists.
void pinDriverLibraries();

// Under the sanitizers, loads libcurl with the libraries it brings and keeps
// them until the process ends (see GlDriverLeaks.cpp); the tests that
// download call it before they start.
void pinCurl();

}  // namespace tovan::test
