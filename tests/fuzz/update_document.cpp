// Any bytes as the update document, for any platform id: the reader must
// refuse what it cannot take, and what it takes must hold packs of whole
// versions, sizes that are numbers and addresses of bounded length.
//
// Input: [u16 platform id][document].
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "boot/UpdateDocument.h"
#include "runtime/io/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (rt::setLogSink([](std::string_view, std::string_view) {}), true);
    (void)quiet;
    if (size < 2) return 0;
    const int platformId = (data[0] << 8) | data[1];
    auto document = UpdateDocument::parse(std::span<const uint8_t>(data + 2, size - 2), platformId);
    if (!document) {
        if (document.error().empty()) __builtin_trap();
        return 0;
    }
    for (const UpdateDocument::Pack& pack : document.value().packs) {
        if (std::isnan(pack.size) || pack.zipPath.size() > size) __builtin_trap();
    }
    if (document.value().mainUrl.size() > size) __builtin_trap();
    return 0;
}
