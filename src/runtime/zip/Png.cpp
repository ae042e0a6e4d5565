/*
 * Converts between PNG bytes and BGRA bitmaps with libpng's simplified read and write calls. Both
 * directions keep the png_image in a guard object, so an early return needs no cleanup of its own.
 * Decoding reads the header, checks the size, and only then allocates and fills the bitmap.
 * Encoding first learns how many bytes the file needs, then writes it.
 */
#include "runtime/zip/Png.h"

#include <png.h>

#include <string>

namespace rt {

namespace {

// Frees libpng's state on every way out; freeing twice is harmless, because
// libpng clears the pointer it frees.
class PngImage {
public:
    PngImage() { image_.version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(&image_); }
    // A copy would hold the same libpng state pointer, and both destructors would free it.
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    png_image& get() { return image_; }
    std::string error(const char* what) const { return std::string(what) + ": " + image_.message; }

private:
    png_image image_{};
};

}  // namespace

Result<Image> Png::decode(std::span<const uint8_t> data, int64_t maxPixels) {
    PngImage guard;
    png_image& png = guard.get();
    if (!png_image_begin_read_from_memory(&png, data.data(), data.size())) {
        return Result<Image>::failure(ErrorKind::Malformed, guard.error("bad png"));
    }
    // Widened before multiplying: 65536 x 65536 gives 4294967296 here, where 32-bit arithmetic
    // would wrap to 0 and pass the limit.
    const int64_t pixels = int64_t{png.width} * png.height;
    if (png.width == 0 || png.height == 0 || pixels > maxPixels) {
        const ErrorKind kind = pixels > maxPixels ? ErrorKind::OverCap : ErrorKind::Malformed;
        return Result<Image>::failure(kind, "png of " + std::to_string(png.width) + "x" +
                                                std::to_string(png.height) + " exceeds the pixel limit");
    }

    // Set after the begin call, which fills in the file's own format, and before the finish call,
    // which converts to the one found here.
    png.format = PNG_FORMAT_BGRA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Image image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.bgra.resize(size_t(png.width) * png.height * 4);
    // A row stride of 0 means tightly packed rows, which is what the resize above allows for.
    if (!png_image_finish_read(&png, nullptr, image.bgra.data(), 0, nullptr)) {
        return Result<Image>::failure(ErrorKind::Malformed, guard.error("bad png"));
    }
    return Result<Image>::success(std::move(image));
}

std::vector<uint8_t> Png::encode(const Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.bgra.size() != size_t(image.width) * size_t(image.height) * 4) {
        return {};
    }
    PngImage guard;
    png_image& png = guard.get();
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_BGRA;

    png_alloc_size_t size = 0;
    // A libpng macro that takes the image by name, not by pointer, and runs the write without a
    // buffer to get the byte count.
    if (!png_image_write_get_memory_size(png, size, 0, image.bgra.data(), 0, nullptr)) return {};
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.bgra.data(), 0, nullptr)) return {};
    // The write call stores the count really written in size.
    out.resize(size);
    return out;
}

}  // namespace rt
