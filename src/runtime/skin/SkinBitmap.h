#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"

namespace rt {

// A bitmap class of a skin library: a PNG file below the library's folder, or
// a picture drawn by the library itself. The pixels are made on first use and
// then shared by every Bitmap made from the class, so a library with many
// pictures costs nothing until a screen shows one.
//
// A file that cannot be read or decoded gives an empty bitmap, and the log
// says so once. A drawn picture needs the renderer (BitmapData::draw); without
// one it stays transparent.
class SkinBitmap {
public:
    // The largest PNG file read; a bigger one is refused like a broken one.
    static constexpr uintmax_t MAX_FILE_BYTES = 64u << 20;

    SkinBitmap(std::string className, std::filesystem::path file, bool smoothing);
    SkinBitmap(std::string className, std::shared_ptr<const Shape> art, int width, int height,
               bool smoothing);

    const std::string& className() const { return className_; }
    bool smoothing() const { return smoothing_; }
    const std::shared_ptr<BitmapData>& data();

private:
    std::shared_ptr<BitmapData> decodeFile() const;
    std::shared_ptr<BitmapData> drawArt() const;

    std::string className_;
    std::filesystem::path file_;
    std::shared_ptr<const Shape> art_;
    int width_ = 0;
    int height_ = 0;
    bool smoothing_ = false;
    std::shared_ptr<BitmapData> data_;
};

}  // namespace rt
