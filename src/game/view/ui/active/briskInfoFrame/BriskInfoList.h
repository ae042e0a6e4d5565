#pragma once

#include <memory>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BriskInfoTile;
class BriskInfoTips;
class Touch;
class TouchList;

// The activity tasks of the tab, in the model's order, on tiles "info_0"..:
// a tap selects a row and opens its task tooltip beside it, a drag scrolls
// and a flick coasts.
class BriskInfoList : public rt::Object {
public:
    explicit BriskInfoList(const std::shared_ptr<rt::DisplayObjectContainer>& skin);
    ~BriskInfoList() override;

    void update();
    void startTouch();
    void stopTouch();
    // Hides the tooltip's selection: no row stays selected.
    void hide();

    const std::shared_ptr<TouchList>& list() const { return list_; }
    const std::shared_ptr<BriskInfoTips>& tips() const { return tips_; }

private:
    void onClick(const rt::Value& target);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<BriskInfoTips> tips_;
    std::shared_ptr<BriskInfoTile> selected_;
};
