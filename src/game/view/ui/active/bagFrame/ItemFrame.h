#pragma once

#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/view/ui/base/ItemGrid.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class Touch;
class GoodsVO;
class ItemFrameTile;

namespace rt {
struct Point;
}

// The bag grid, the right-hand panel of the bag window: the bag's cells in
// pages of 16 that the player flips by dragging. A tap shows a good's tips
// or offers to open a row of locked cells; a double tap takes a temporary
// good, wears equipment or uses an item; a long press drags a good onto
// another cell (a swap) or onto the role panel (to wear it); a worn piece
// dragged from the role panel and dropped here is taken off into the cell
// under the finger. The bag window builds one grid on its part "itemListMc"
// and shows and hides it with itself.
class ItemFrame : public ItemGrid {
public:
    static constexpr EventName DRAG_ITEM_FRAME = "drag_item_frame";
    static constexpr int ITEM_PAGE_X = 48;
    static constexpr int ITEM_PAGE_Y = -211;

    // A page that the next refresh shows; -1 for none.
    static inline int needToPage = -1;
    // The open-row dialog's box that stops further prompts, for the run.
    static inline bool isNotPrompt = false;

    void init(const std::shared_ptr<rt::DisplayObjectContainer>& skin);
    void show();
    void hide();
    void align() {}
    void updateEvent(const rt::Value& b);

    // The screen point of a bag cell, for the tutorial guide; turns the grid
    // to the cell's page (now when the bag is open, else at its next refresh).
    static rt::Point dataIndexToXY(int index);

    const std::shared_ptr<Touch>& touch() const { return touch_; }
    const std::shared_ptr<rt::DisplayObject>& selected() const { return selected_; }

    // Forgets the class state; for tests.
    static void reset();

private:
    std::shared_ptr<GoodsVO> goodsAt(int index) const;

    void onClick(const rt::Value& target);
    void onDoubleClick(const rt::Value& target);
    void onBegin(const rt::Value& target);
    void onMove(const rt::Value& target);
    void onMoveEnd(const rt::Value& target);
    void onLongPress();
    void onDragRoleFrame(const rt::Value&);
    void onStageMove(const rt::Value& payload);
    void onStageEnd(const rt::Value& payload);

    void tapLocked();
    void confirmRow(bool box);
    void openRow();
    void showSelected(int index, const std::shared_ptr<rt::DisplayObject>& cell);
    void followStage(bool on);
    bool overGrid(const std::shared_ptr<rt::DisplayObject>& target) const;

    bool isDragRoleFrameNoIn_ = false;
    bool isFirst_ = true;
    bool shown_ = false;
    bool following_ = false;
    // Whether the busy indicator up is the one this grid raised.
    bool raisedLoading_ = false;

    static inline std::weak_ptr<ItemFrame> current_;
};
