#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;
class TouchList;
class TaskFrameTile;
// The task window's list: the shown task list on the list area's row
// clips, scrolled by dragging. A tap on a row selects it and announces its
// entry with "task_main_frame_update_attr".
class TaskFrame : public rt::Object {
public:
    explicit TaskFrame(std::shared_ptr<rt::DisplayObjectContainer> skin);

    std::shared_ptr<TouchList> list;

    void updateFrame();
    void show();
    void hide();

private:
    void onClick(const rt::Value& target);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<TaskFrameTile> selected_;
};
