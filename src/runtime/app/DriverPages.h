#pragma once

#include <cstddef>
#include <string>

namespace rt {

// The GL driver's libraries touch far more of themselves while they load
// than they run afterwards. libLLVM, the code generator the software driver
// compiles shaders with, is the largest: its hundreds of static
// constructors register passes, options and targets all over its 100 MB of
// code, and the dynamic loader reads its 9 MB of relocation records and its
// symbol tables once, so about 45 MB of it is resident before a shader
// exists. All of that has run by the time the first context is current, and
// none of it runs again; the shader compiles that follow fault back, from
// the page cache, only the code they run.
class DriverPages {
public:
    // Once a GL context has been made current for the first time in this
    // process: hands back the driver libraries' relocation records and
    // static initialisers, and all of the code generator's read-only pages
    // (code and constants). Later calls, for a context made again after a
    // loss, do nothing: the code they would give back is what the shaders
    // run. Answers the bytes advised.
    static size_t releaseAfterFirstContext();

    // Whether the shared object at `path` belongs to the GL driver, and
    // whether it is the code generator.
    static bool isDriver(const std::string& path);
    static bool isCodeGenerator(const std::string& path);
};

}  // namespace rt
