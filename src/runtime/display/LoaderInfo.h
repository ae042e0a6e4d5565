#pragma once

#include <memory>
#include <string>

#include "runtime/display/EventDispatcher.h"

namespace rt {

class DisplayObject;

// The notices of one Loader: "complete" once its content is there, "ioError"
// when the bytes were no image it could read (error() says why).
class LoaderInfo : public EventDispatcher {
public:
    const std::shared_ptr<DisplayObject>& content() const { return content_; }
    int width() const { return width_; }
    int height() const { return height_; }
    size_t bytesTotal() const { return bytesTotal_; }
    const std::string& error() const { return error_; }

private:
    friend class Loader;

    std::shared_ptr<DisplayObject> content_;
    int width_ = 0;
    int height_ = 0;
    size_t bytesTotal_ = 0;
    std::string error_;
};

}  // namespace rt
