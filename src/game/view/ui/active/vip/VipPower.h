#pragma once

#include <memory>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"

class VipDescFrame;
class VipPrizeFrame;

// One level page of the VIP info page: the level's paid gift, its free
// daily gift (simplified edition) and its privileges.
class VipPower : public rt::Object {
public:
    explicit VipPower(const std::shared_ptr<rt::DisplayObjectContainer>& skin);
    ~VipPower() override;

    void show(int lv);
    void update(int lv);
    void hide();

    int showLv = 0;
    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<VipPrizeFrame> curPrize;
    std::shared_ptr<VipPrizeFrame> dayPrize;
    std::shared_ptr<VipDescFrame> desc;
};
