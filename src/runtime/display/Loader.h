#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/LoaderInfo.h"

namespace rt {

// Turns the bytes of a PNG image into a display object, as the runtime's
// Loader does for images: loadBytes() keeps a copy of the bytes and decodes
// them on a later turn of the run loop, then shows the picture as a Bitmap
// child (its content) and sends "complete" from contentLoaderInfo(); bytes
// that are no PNG, or a picture larger than a BitmapData may be, send
// "ioError" instead. Reading the file is the caller's part.
//
// A new load, unload() or close() forgets a load still waiting, which then
// sends nothing; so does destroying the loader.
class Loader : public DisplayObjectContainer {
public:
    Loader();

    const std::shared_ptr<LoaderInfo>& contentLoaderInfo() const { return info_; }
    std::shared_ptr<DisplayObject> content() const { return info_->content(); }

    void loadBytes(std::span<const uint8_t> bytes);
    // Removes the content; a waiting load is forgotten.
    void unload();
    // Forgets a waiting load and keeps the content.
    void close();

private:
    void decode(uint64_t generation);

    std::shared_ptr<LoaderInfo> info_;
    std::vector<uint8_t> pending_;
    uint64_t generation_ = 0;
};

}  // namespace rt
