#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/value/Object.h"

class DisplayObject3D;

// One touch on the GPU scene, in logical scene units. The scene root makes
// one per press, move or release and hit-tests the tree with it; every
// mouse-enabled node on the hit path sends the same object under its type,
// and gesture recognisers read it from those events.
class InteractiveEvent : public rt::Object {
public:
    static constexpr std::string_view TOUCH_BEGIN = "touchBegin";
    static constexpr std::string_view TOUCH_MOVE = "touchMove";
    static constexpr std::string_view TOUCH_END = "touchEnd";

    InteractiveEvent() = default;
    InteractiveEvent(int stageX, int stageY, int touchPointID, std::string_view type)
        : stageX(stageX), stageY(stageY), touchPointID(touchPointID), type(type) {}

    int stageX = 0;
    int stageY = 0;
    int touchPointID = 0;
    std::string type;
    // The node that claimed the touch; empty until one does.
    std::shared_ptr<DisplayObject3D> target;
};
