#pragma once

#include <cstddef>

#include "runtime/text/TextFormat.h"

namespace rt {

// Characters [begin, end) of a text that share one complete format.
struct TextRun {
    size_t begin = 0;
    size_t end = 0;
    TextFormat format;

    bool operator==(const TextRun&) const = default;
};

}  // namespace rt
