#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/list/TouchList.h"
#include "game/data/vo/GoodsVO.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace rt

namespace smithy {

class ItemFrameTile;

// The smithy's item picker, the paged grid at the side of the smithy window:
// the list the window keeps in smithyData of BagData for the current tab, in
// pages of 16. A tap shows an entry's tips (with the put-in button); a double
// tap, a long press dragged onto the work area ("bgMc") or the tips' put-in
// button hands the entry to the current tab. The picker only shows and
// hands over; the window owns the list and decides what a hand-over does.
class ItemFrame : public rt::Object {
public:
    static constexpr double UP_ICON_TIME = 300;
    static constexpr std::string_view TILE_NAME = "tile_";

    explicit ItemFrame(const std::shared_ptr<rt::DisplayObjectContainer>& windowSkin);
    ~ItemFrame() override;

    // Remembers the tab and shows smithyData from it.
    void update(std::string_view type);
    void show();
    void hide();

    const std::string& type() const { return type_; }
    const std::shared_ptr<TouchList>& list() const { return list_; }
    // The outer part the window shows and hides.
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return outer_; }
    bool isDragItem() const { return isDragItem_; }
    // The page shown.
    int page() const;

private:
    int indexOf(const std::shared_ptr<rt::DisplayObject>& target) const;
    std::shared_ptr<ItemFrameTile> tileOf(const std::shared_ptr<rt::DisplayObject>& target) const;
    std::shared_ptr<GoodsVO> entryAt(int index) const;
    // Hands an entry over to the current tab by the tab's rule.
    void handOver(const std::shared_ptr<GoodsVO>& entry);

    void onBegin(const rt::Value& target);
    void onClick(const rt::Value& target);
    void onDoubleClick(const rt::Value& target);
    void onMove(const rt::Value& target);
    void onRelease(const rt::Value& target);
    void onLongPress();
    void onPutIn(const rt::Value& entry);
    void onTipsHide(const rt::Value&);
    void writeMoney(const rt::Value& = {});
    void cancelLongPress();
    void endDrag();

    std::shared_ptr<rt::DisplayObjectContainer> windowSkin_;
    std::shared_ptr<rt::DisplayObjectContainer> outer_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<rt::DisplayObject> selected_;
    std::string type_;
    int beginIconId_ = -1;
    std::shared_ptr<rt::DisplayObject> beginCell_;
    bool isDragItem_ = false;
    bool listMoving_ = false;
    rt::RunLoop::Id upIconId_ = 0;
};

}  // namespace smithy
