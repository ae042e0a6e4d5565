#pragma once

#include <memory>

#include "engine/ui/list/BaseUiTile.h"
#include "runtime/display/DisplayFwd.h"

// A row of the task window's list: the entry's type label and name, and
// its state mark (frame 1 under way, frame 2 goal reached). The row clip
// shows frame 2 while selected.
class TaskFrameTile : public BaseUiTile {
public:
    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;

    void selected();
    void unSelected();

private:
    std::shared_ptr<rt::MovieClip> clip_;
    std::shared_ptr<rt::TextField> nameTxt_;
    std::shared_ptr<rt::MovieClip> stateMc_;
};
