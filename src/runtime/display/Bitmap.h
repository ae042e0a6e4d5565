#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

// Shows a BitmapData at (0, 0) of its own space. Several bitmaps may share one
// data; each is redrawn when the data changes. Hit by its box, like the runtime.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, std::string_view pixelSnapping = "auto",
                    bool smoothing = false);
    ~Bitmap() override;

    const std::shared_ptr<BitmapData>& bitmapData() const { return bitmapData_; }
    void setBitmapData(std::shared_ptr<BitmapData> data);
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool smoothing);
    const std::string& pixelSnapping() const { return pixelSnapping_; }
    void setPixelSnapping(std::string_view mode);

protected:
    Rectangle contentBounds(bool withStrokes) const override;

private:
    friend class BitmapData;
    void dataChanged() { invalidate(); }
    void watch(bool on);

    std::shared_ptr<BitmapData> bitmapData_;
    std::string pixelSnapping_;
    bool smoothing_;
};

}  // namespace rt
