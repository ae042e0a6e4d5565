#pragma once

#include <memory>

#include "game/data/table/tableVO/RechargPrizeTableVO.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class DigitalButting;
class IconPic;
class Touch;

// One tier of the pay-back page: its recharge amount, the ingots that amount
// buys (simplified edition), the ingots paid back, a prize icon, and the
// claim area (the claim button, greyed while the tier is out of reach, or
// the claimed look). A tap on the button claims a reached tier through
// VipData behind the busy indicator; the server's next tier push moves the
// tier into the claimed list, but the slot shows it claimed at once.
//
// Owned by its PayBackFrame; drives a slot of the page's skin.
class PayBackTile : public rt::Object {
public:
    static constexpr int ICONS[] = {631001, 631004, 631007};
    static constexpr int INGOTS_PER_UNIT = 10;
    static constexpr int CLAIM_FRAME = 1, CLAIMED_FRAME = 2;
    static constexpr int MSG_NOT_REACHED = 1014, MSG_CLAIMED = 1015, MSG_GOT = 1016;

    explicit PayBackTile(std::shared_ptr<rt::DisplayObjectContainer> skin);
    ~PayBackTile() override;

    // type: the slot number modulo 3, which picks the prize icon.
    void updateInfo(const std::shared_ptr<RechargPrizeTableVO>& vo, int type);
    // Stops the slot's taps.
    void hide();

    int claimFrame() const;
    bool claimGreyed() const;

    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<RechargPrizeTableVO> vo;
    std::shared_ptr<IconPic> icon;

private:
    std::shared_ptr<DigitalButting> digits(const char* part, const char* digitClass, const char* markClass,
                                           bool alignRight);
    void setClaimArea();
    void onClick(const rt::Value& target);
    void claim();

    std::shared_ptr<Touch> touch_;
    std::shared_ptr<DigitalButting> payRmb_;
    std::shared_ptr<DigitalButting> getRmb_;
    std::shared_ptr<DigitalButting> getOtherRmb_;
};
