#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"

// A stage pointer event as the hub carries it: the display tree's own events
// live only while they travel, so Touch copies what its listeners read into
// one of these. Positions are in stage pixels and in the coordinates of
// `target`, the deepest object under the pointer (the stage itself when the
// pointer is over nothing else). Pointer events carry no touch id, so
// touchPointID is 0.
class StagePointerEvent : public rt::Object {
public:
    double stageX = 0;
    double stageY = 0;
    double localX = 0;
    double localY = 0;
    int touchPointID = 0;
    std::shared_ptr<rt::DisplayObject> target;
};
