#include "runtime/skin/SkinBitmap.h"

#include "runtime/io/FileSystem.h"
#include "runtime/io/Log.h"
#include "runtime/zip/Png.h"

namespace rt {

SkinBitmap::SkinBitmap(std::string className, std::filesystem::path file, bool smoothing)
    : className_(std::move(className)), file_(std::move(file)), smoothing_(smoothing) {}

SkinBitmap::SkinBitmap(std::string className, std::shared_ptr<const Shape> art, int width, int height,
                       bool smoothing)
    : className_(std::move(className)),
      art_(std::move(art)),
      width_(width),
      height_(height),
      smoothing_(smoothing) {}

const std::shared_ptr<BitmapData>& SkinBitmap::data() {
    if (!data_) data_ = art_ ? drawArt() : decodeFile();
    return data_;
}

std::shared_ptr<BitmapData> SkinBitmap::decodeFile() const {
    auto empty = std::make_shared<BitmapData>(0, 0);
    std::optional<uint64_t> bytes = fs::size(file_);
    if (!bytes || *bytes > MAX_FILE_BYTES) {
        log("skin", className_ + ": no picture file of at most 64 MB at " + file_.string());
        return empty;
    }
    Result<fs::Bytes> content = fs::readAll(file_);
    if (!content) {
        log("skin", className_ + ": " + content.error());
        return empty;
    }
    Result<Image> image = Png::decode(content.value(), BitmapData::MAX_PIXELS);
    if (!image || image.value().width > BitmapData::MAX_SIDE || image.value().height > BitmapData::MAX_SIDE) {
        log("skin", className_ + ": " + file_.string() + " is no PNG picture a bitmap can hold");
        return empty;
    }
    const Image& i = image.value();
    return BitmapData::fromBgra(i.width, i.height, i.bgra);
}

std::shared_ptr<BitmapData> SkinBitmap::drawArt() const {
    auto data = std::make_shared<BitmapData>(width_, height_, true, 0x00000000);
    if (!data->draw(*art_)) log("skin", className_ + ": no renderer to draw the picture with");
    return data;
}

}  // namespace rt
