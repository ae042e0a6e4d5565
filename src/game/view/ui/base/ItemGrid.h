#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/list/TouchList.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BaseUiTile;
class GoodsVO;
class Touch;

namespace rt {
struct Rectangle;
}

// What the paged grids of goods share (the bag's and the smithy's): a list of
// pages of 16 icons named "icon_" + cell, a touch over it, the ring on the
// tapped icon while its tips show, and a press that becomes a long-press drag
// of the good or a move of the list. A grid decides what a tap, a double tap
// and a drop do; this base keeps the state they read.
class ItemGrid : public rt::Object {
public:
    static constexpr int CELLS = 16;
    static constexpr double UP_ICON_TIME = 300;

    ~ItemGrid() override;

    // The page on screen.
    int page() const;
    const std::shared_ptr<TouchList>& list() const { return list_; }
    bool isDragItem() const { return isDragItem_; }

protected:
    // Builds the list on skin ("tile_" + n, "page_" + n), shifts it by the
    // crop's corner and crops it to one page, and makes the ring and the
    // touch; the grid adds its own touch listeners.
    void setupGrid(const std::shared_ptr<rt::DisplayObjectContainer>& skin, const TouchList::TileClass& tiles,
                   const rt::Rectangle& crop);

    // The tile whose clip holds target.
    std::shared_ptr<BaseUiTile> tileAt(const std::shared_ptr<rt::DisplayObject>& target) const;
    // The index in the grid's data of a touched icon, or of the icon whose
    // child took the touch; -1 for none.
    int indexOf(const std::shared_ptr<rt::DisplayObject>& target) const;
    // Moves the list with the finger once it has gone past the touch's start
    // distance; true when it moved. Not while a good is dragged.
    bool moveList();
    void onTipsHide(const rt::Value&);
    void cancelLongPress();
    void endDrag();

    // The screen scale of the whole interface, to turn a stage point into
    // the interface's own.
    static double uiScale(bool x);
    static int qualityOf(const GoodsVO& goods);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<rt::DisplayObject> selected_;
    int beginIconId_ = -1;
    std::shared_ptr<rt::DisplayObject> beginCell_;
    bool isDragItem_ = false;
    bool listMoving_ = false;
    rt::RunLoop::Id upIconId_ = 0;
};
