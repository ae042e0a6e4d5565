// Reads a texture container from arbitrary bytes. Whatever reads must decode
// to texels without reading past level 0, and must upload through the
// context's checks into a texture of its own format and size; into a texture
// of another size or format it must be refused.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/gpu/DxtDecoder.h"
#include "runtime/gpu/RecordingContext3D.h"
#include "runtime/gpu/TextureContainer.h"

using namespace rt::gpu;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    rt::Result<TextureContainer> read = TextureContainer::read(bytes);

    static std::shared_ptr<RecordingContext3D> context = [] {
        auto c = RecordingContext3D::create();
        c->createContext();
        return c;
    }();
    auto mismatched = context->createTexture(1, 1, TextureFormat::CompressedAlpha).value();
    Status refused = mismatched->uploadCompressed(bytes);
    if (!read) {
        if (refused) __builtin_trap();  // the reader refused it, so must the upload
        return 0;
    }

    const TextureContainer& c = read.value();
    if (c.level0().data() < data || c.level0().data() + c.level0().size() > data + size) __builtin_trap();
    if (c.format() != TextureFormat::Bgra) {
        std::vector<uint8_t> texels(size_t(c.width()) * c.height() * 4);
        if (!DxtDecoder::decode(c.format(), c.level0(), c.width(), c.height(), texels)) __builtin_trap();
    }
    auto texture = context->createTexture(c.width(), c.height(), c.format()).value();
    if (!texture->uploadCompressed(bytes)) __builtin_trap();
    bool same = c.format() == TextureFormat::CompressedAlpha && c.width() == 1 && c.height() == 1;
    if (bool(refused) != same) __builtin_trap();
    context->clearCalls();
    return 0;
}
