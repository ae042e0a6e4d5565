#pragma once

#include <cstdint>
#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

// The icon under the finger while a good is dragged out of the bag, the
// role panel, the smithy list or the trait screen, and what is being
// dragged, for the screen that receives the drop:
//
//     DragManager::show(icon->bitmapData(), goodVO, cell, x / sx, y / sy, id, quality);
//     ...  // the receiving screen's own "stage_touch_end": read data and id
//
// The icon sits at the bottom of the tips layer and takes no touches, so the
// release names the control under the finger. It follows the stage-wide
// moves and goes at the release; data and id stay until the next drag,
// because the receiver may read them after this hides.
class DragManager {
public:
    static inline rt::Value data;
    static inline int id = 0;

    static void init(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    // bit: the good's icon; (x, y) in UI units; quality picks the frame of the
    // skin's "quality" clip; size scales the icon.
    static void show(const std::shared_ptr<rt::BitmapData>& bit, const rt::Value& data, int id, int x, int y,
                     int touchPointID, int quality, double size = 2);
    static void hide();

    static const std::shared_ptr<rt::DisplayObject>& skin() { return skin_; }
    static const std::shared_ptr<rt::Bitmap>& bitmap() { return bitmap_; }
    // Stops following, forgets the skin and the dragged good; for tests.
    static void reset();

private:
    static void onMove(const rt::Value& payload);
    static void onEnd(const rt::Value& payload);
    static void stopFollowing();

    static inline std::weak_ptr<rt::DisplayObjectContainer> parent_;
    static inline std::shared_ptr<rt::DisplayObject> skin_;
    static inline std::shared_ptr<rt::Bitmap> bitmap_;
    static inline int touchPointID_ = 0;
};
