/*
 * Turns the shared task data into list rows, and touches on the list area into scrolling and row
 * choice. show starts the touch and rebuilds the rows; hide stops it and empties them. A tapped
 * row's entry goes out as an event, which the task window picks up to draw its detail panel.
 */
#include "game/view/ui/active/task/TaskFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "game/data/task/TaskData.h"
#include "game/view/ui/active/task/TaskEntryRef.h"
#include "game/view/ui/active/task/TaskFrameTile.h"
#include "game/view/ui/active/task/TaskMainFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Conversions.h"

namespace {

constexpr std::string_view TILE = "tile_";

}  // namespace

TaskFrame::TaskFrame(std::shared_ptr<rt::DisplayObjectContainer> skin) : skin_(std::move(skin)) {
    list = std::make_shared<TouchList>();
    list->setup(skin_, TouchList::tileClass<TaskFrameTile>(), TILE);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &TaskFrame::onClick));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &TaskFrame::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &TaskFrame::onMoveEnd));
}

void TaskFrame::updateFrame() {
    rt::Value entries = rt::Value::array();
    // Row i stands for TaskData::data[i]. Each entry is copied into its own reference object, so a
    // row keeps its entry until the list is next updated.
    for (size_t i = 0; i < TaskData::data.size(); ++i)
        entries.set(i, rt::Value(std::make_shared<TaskEntryRef>(TaskData::data[i])));
    list->update(entries);
}

void TaskFrame::show() {
    touch_->start();
    updateFrame();
}

void TaskFrame::hide() {
    touch_->stop();
    list->clearTile();
    selected_.reset();
}

void TaskFrame::onClick(const rt::Value& target) {
    // The touched object may lie inside a row, so the search climbs through the parents and gives
    // up at the skin.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (!name.starts_with(TILE)) continue;
        // The text after the prefix is the index for both tile and data: "tile_12" gives 12.
        const int id = rt::Value(rt::stringToNumber(std::string_view(name).substr(TILE.size()))).toInt();
        auto tile = std::dynamic_pointer_cast<TaskFrameTile>(list->getTile(id));
        if (!tile) return;
        EventManager::dispatchEvent(TaskMainFrame::UPDATE_ATTR, list->getData(id));
        // A second tap on the same row skips this and only selects it again.
        if (selected_ && selected_ != tile) selected_->unSelected();
        tile->selected();
        selected_ = tile;
        return;
    }
}

void TaskFrame::onMove(const rt::Value&) {
    // The distance is start minus current, so dragging from 300 to 260 passes 40.
    list->move(list->dir == TouchList::DIR_X ? touch_->startX - touch_->stageX
                                             : touch_->startY - touch_->stageY);
}

void TaskFrame::onMoveEnd(const rt::Value&) {
    list->moveEnd();
}
