#pragma once

#include <memory>

#include "game/data/vo/PartnerVO.h"
#include "game/view/ui/popup/bag/CountPopup.h"

// The popup choosing how many of the item tooltip's item to use at once:
// PARTNER feeds experience pills to a partner, proposing the number that
// brings it up to the player's level (and warning before the pills would
// carry it past); SEVERAL uses several items of one stack. setData is called
// right after the popup is shown.
class UseExpDrug : public CountPopup {
public:
    static constexpr int FRAME = 2;
    static constexpr int PARTNER = 1;
    static constexpr int SEVERAL = 2;

    explicit UseExpDrug(const std::shared_ptr<rt::DisplayObjectContainer>& parent);

    void setData(const std::shared_ptr<PartnerVO>& vo, int iType);

    int iType = SEVERAL;
    std::shared_ptr<PartnerVO> vo;
    int tableId = 0;
    int maxNum = 0;

protected:
    int bound() const override { return maxNum; }
    void onOk() override;

private:
    // The experience that brings the partner exactly to the player's level.
    long long needExp() const;
    void send(int num);
};
