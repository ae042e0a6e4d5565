#pragma once

#include <cstdint>
#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

// The picture that follows the finger while an item or a figure is dragged,
// with the dragged thing's data for whatever it is dropped on.
//
//     DragIcon::show(icon, Touch::absStageX / sx, Touch::absStageY / sy, 0, 10, partnerVO);
//     ...  // on the release, the drop target reads DragIcon::data
//
// It follows the hub's stage-wide moves and hides itself at the next
// release; data keeps its value after that, because the drop target reads
// it on the same release. The drag layer's scale turns stage positions into
// the layer's own. The tips layer of the interface calls init once.
class DragIcon {
public:
    static void init(const std::shared_ptr<rt::DisplayObjectContainer>& layer, double scaleX, double scaleY);
    // x and y in the drag layer's space; the picture is scaled by size and
    // takes no pointer input, so the release reaches what lies under it.
    static void show(const std::shared_ptr<rt::DisplayObject>& image, double x, double y,
                     int32_t touchPointID, double offset, const rt::Value& itemData, double size = 1);
    static void hide();

    static inline std::shared_ptr<rt::DisplayObject> skin;
    static inline rt::Value data;

    static int32_t touchPointID() { return touchPointID_; }
    // Forgets the layer, the picture and the data, and stops following; for tests.
    static void reset();

private:
    static void onMove(const rt::Value& payload);
    static void onEnd(const rt::Value& payload);
    static void stopFollowing();

    static inline std::weak_ptr<rt::DisplayObjectContainer> layer_;
    static inline double offset_ = 0;
    static inline double scaleX_ = 1;
    static inline double scaleY_ = 1;
    // Kept for callers only: the hub's moves carry no touch id to match.
    static inline int32_t touchPointID_ = 0;
};
