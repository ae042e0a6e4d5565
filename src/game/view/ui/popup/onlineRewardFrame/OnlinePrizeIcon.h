#pragma once

#include <memory>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"

class BaseIcon;
class PrizeVO;

namespace onlineReward {

// One prize slot of the online ladder popup ("prizeMc1" to "prizeMc3"): the
// prize's icon over "iconMc" and its name in its quality colour.
class PrizeIcon : public rt::Object {
public:
    explicit PrizeIcon(const std::shared_ptr<rt::DisplayObjectContainer>& skin);
    ~PrizeIcon() override;

    // A null prize hides the slot.
    void update(const std::shared_ptr<PrizeVO>& prize);

    int n = 0;
    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<PrizeVO> vo;

private:
    std::shared_ptr<BaseIcon> icon_;
};

}  // namespace onlineReward
