#pragma once

#include <string>
#include <utility>

namespace rt {

// A fault in a skin library's text and the line it lies on. The reader throws
// it from wherever it finds the fault and catches it once at the top, so a
// broken library stops at its first fault and nothing of it is kept; it never
// leaves the skin module.
struct SkinReadError {
    int line = 0;
    std::string message;

    SkinReadError(int line, std::string message) : line(line), message(std::move(message)) {}
};

}  // namespace rt
