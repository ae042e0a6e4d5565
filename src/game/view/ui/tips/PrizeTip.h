#pragma once

#include <memory>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class PrizeVO;

// The tip of a prize icon with the selection light on the icon while the
// tip is up: a prize with a table row opens the view-only item tip, a
// currency or an attribute the small tip with its description.
//
//     tip_ = std::make_shared<PrizeTip>();
//     tip_->show(prize, iconHolder);
class PrizeTip : public rt::Object {
public:
    PrizeTip();
    ~PrizeTip() override;

    void show(const std::shared_ptr<PrizeVO>& prize, const std::shared_ptr<rt::DisplayObjectContainer>& at);
    // Takes the light off without waiting for the tip.
    void clear();
    bool lit() const { return light_ && light_->parent(); }

private:
    void onHide(const rt::Value& = rt::Value());
    void listen(bool on);

    std::shared_ptr<rt::DisplayObject> light_;
    bool listening_ = false;
};
