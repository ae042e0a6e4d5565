// What a client may send the devserver's HTTP port as a request head.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "devserver/HttpRequestHead.h"
#include "devserver/ServedPath.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto head = devserver::HttpRequestHead::parse(text)) {
        // Resolved against a folder with nothing to find, so the fuzzer only
        // walks the refusals and the decoding.
        (void)devserver::ServedPath::resolve(std::filesystem::temp_directory_path() / "devserver-fuzz-none",
                                             head->path());
    }
    (void)devserver::ServedPath::percentDecode(text);
    return 0;
}
