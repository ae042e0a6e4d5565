#include "runtime/app/HeapPolicy.h"

#include <malloc.h>

namespace rt {

bool HeapPolicy::apply() {
    // Either setting turns the allocator's own adjustment of both off.
    const bool mapped = mallopt(M_MMAP_THRESHOLD, int(MMAP_THRESHOLD)) == 1;
    const bool trimmed = mallopt(M_TRIM_THRESHOLD, int(TRIM_THRESHOLD)) == 1;
    return mapped && trimmed;
}

}  // namespace rt
