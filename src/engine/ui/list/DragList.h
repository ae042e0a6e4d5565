#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/list/TouchList.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;
// A TouchList that a finger drags: the tiles of a list skin, scrolled along
// the list's direction by a Touch on an area (the list skin unless another
// is named) and handed back to the list at the release, where an inertial
// list coasts on. The owner listens to touch() for its taps and starts and
// stops the drag as it shows and hides; the touch stops when the drag goes.
//
//     drag_ = std::make_shared<DragList>(skin, TouchList::tileClass<MailTile>(), DragList::Options{});
//     drag_->touch()->addEventListener(Touch::CLICK, rt::listener(this, &MailFrame::onClick));
class DragList : public rt::Object {
public:
    struct Options {
        std::string_view dir = TouchList::DIR_Y;
        bool inertia = true;
        std::string_view tileName = "tile_";
        // Where the finger drags; null for the list skin.
        std::shared_ptr<rt::DisplayObjectContainer> area;
    };

    DragList(const std::shared_ptr<rt::DisplayObjectContainer>& listSkin, const TouchList::TileClass& tiles,
             Options options);
    ~DragList() override;

    void start();
    void stop();

    const std::shared_ptr<TouchList>& list() const { return list_; }
    const std::shared_ptr<Touch>& touch() const { return touch_; }

private:
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);

    std::shared_ptr<TouchList> list_;
    std::shared_ptr<Touch> touch_;
};
