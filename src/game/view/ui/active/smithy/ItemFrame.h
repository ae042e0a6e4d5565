#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/data/vo/GoodsVO.h"
#include "game/view/ui/base/ItemGrid.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class Touch;

namespace smithy {

class ItemFrameTile;

// The smithy's item picker, the paged grid at the side of the smithy window:
// the list the window keeps in smithyData of BagData for the current tab, in
// pages of 16. A tap shows an entry's tips (with the put-in button); a double
// tap, a long press dragged onto the work area ("bgMc") or the tips' put-in
// button hands the entry to the current tab. The picker only shows and
// hands over; the window owns the list and decides what a hand-over does.
class ItemFrame : public ItemGrid {
public:
    static constexpr std::string_view TILE_NAME = "tile_";

    explicit ItemFrame(const std::shared_ptr<rt::DisplayObjectContainer>& windowSkin);

    // Remembers the tab and shows smithyData from it.
    void update(std::string_view type);
    void show();
    void hide();

    const std::string& type() const { return type_; }
    // The outer part the window shows and hides.
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return outer_; }

private:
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
    void writeMoney(const rt::Value& = {});

    std::shared_ptr<rt::DisplayObjectContainer> windowSkin_;
    std::shared_ptr<rt::DisplayObjectContainer> outer_;
    std::string type_;
};

}  // namespace smithy
