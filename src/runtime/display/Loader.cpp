#include "runtime/display/Loader.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/zip/Png.h"

namespace rt {

Loader::Loader() : info_(std::make_shared<LoaderInfo>()) {}

void Loader::loadBytes(std::span<const uint8_t> bytes) {
    unload();
    pending_.assign(bytes.begin(), bytes.end());
    info_->bytesTotal_ = pending_.size();
    uint64_t generation = generation_;
    RunLoop::instance().post(Task::bound(this, [this, generation] { decode(generation); }));
}

void Loader::unload() {
    close();
    if (info_->content_) {
        removeChild(info_->content_.get());
        info_->content_.reset();
        info_->width_ = info_->height_ = 0;
    }
}

void Loader::close() {
    ++generation_;
    pending_.clear();
}

void Loader::decode(uint64_t generation) {
    if (generation != generation_) return;
    ++generation_;
    std::vector<uint8_t> bytes = std::move(pending_);
    pending_.clear();
    std::shared_ptr<LoaderInfo> info = info_;  // a listener may drop the loader
    auto image = Png::decode(bytes, BitmapData::MAX_PIXELS);
    std::shared_ptr<BitmapData> data;
    if (image.ok())
        data = BitmapData::fromBgra(image.value().width, image.value().height, image.value().bgra);
    if (!data || data->empty()) {
        info->error_ = image.ok() ? "image too large" : image.error();
        info->dispatchEvent(Event(Event::IO_ERROR));
        return;
    }
    info->error_.clear();
    auto bitmap = std::make_shared<Bitmap>(std::move(data));
    info->content_ = bitmap;
    info->width_ = bitmap->bitmapData()->width();
    info->height_ = bitmap->bitmapData()->height();
    addChild(bitmap);
    info->dispatchEvent(Event(Event::COMPLETE));
}

}  // namespace rt
