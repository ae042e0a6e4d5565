#pragma once

#include <memory>

#include "game/view/ui/tips/BaseTips.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class Touch;

// The tip under the instance window's sweep point counter: the daily
// allowance of sweep points and what they are for, and the button that opens
// the sweep point purchase.
class SweepPointTips : public BaseTips {
public:
    static constexpr int DAILY_MSG = 834;
    static constexpr int SHORT_MSG = 835;
    static constexpr int TEXT_WIDTH = 260;
    static constexpr const char* BUY_CLASS = "asset.ui.active.instanceMc.SweepPointBtn";

    SweepPointTips();
    ~SweepPointTips() override;

    void show(int x, int y);
    void dispose() override;

    const std::shared_ptr<rt::DisplayObject>& buyBtn() const { return buyBtn_; }

private:
    void layout();
    void onClick(const rt::Value& target);
    void onHide(const rt::Value&);

    std::shared_ptr<rt::DisplayObject> buyBtn_;
    std::shared_ptr<Touch> touch_;
};
