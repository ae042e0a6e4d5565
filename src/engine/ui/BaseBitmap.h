#pragma once

#include <memory>
#include <utility>

#include "runtime/display/Bitmap.h"

// A bitmap that is smoothed unless told otherwise: icons, avatars and map
// marks are shown scaled, and unsmoothed scaling breaks them into blocks.
class BaseBitmap : public rt::Bitmap {
public:
    explicit BaseBitmap(std::shared_ptr<rt::BitmapData> data = nullptr)
        : rt::Bitmap(std::move(data), "auto", true) {}
};
