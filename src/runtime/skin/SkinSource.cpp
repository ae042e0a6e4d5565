/*
 * Records where each line begins, then finds an offset's line by binary search.
 */
#include "runtime/skin/SkinSource.h"

#include <algorithm>

namespace rt {

SkinSource::SkinSource(std::string_view text) {
    lineStarts_.push_back(0);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') lineStarts_.push_back(i + 1);
    }
}

int SkinSource::lineOfOffset(long offset) const {
    if (offset < 0) return 1;
    auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), static_cast<size_t>(offset));
    return static_cast<int>(after - lineStarts_.begin());
}

}  // namespace rt
