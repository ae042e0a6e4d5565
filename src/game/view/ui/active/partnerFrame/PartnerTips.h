#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/view/ui/tips/BaseTips.h"
#include "runtime/display/DisplayFwd.h"

class PartnerVO;
class Touch;
// The tooltip of one partner: name, level, strength and own skill, then a
// block that depends on who asks. The training tab and the pass-on and aid
// popups each keep one and show it in one of four modes; in PASS_ON and AID
// it carries a remove button that hands the partner back to its popup
// through "partner_remove".
//
//     tips->show(partner, x, y, PartnerTips::AID);
//     EventManager::addEventListener(PartnerTips::REMOVE, ...);  // payload: the PartnerVO
//
// The tip is rebuilt from nothing on every show and closes, like every
// panel of the tips manager, on a press outside it.
class PartnerTips : public BaseTips {
public:
    static constexpr EventName REMOVE = "partner_remove";
    static constexpr int PASS_ON = 1;
    static constexpr int AID = 2;
    static constexpr int AID_SELF = 3;
    static constexpr int PASS_ON_SELF = 4;
    static constexpr std::string_view REMOVE_BTN_CLASS = "asset.ui.active.partner.RemoveBtn";
    // The portrait's distance from the top-right corner.
    static constexpr int ICON_INSET = 6;

    PartnerTips();
    ~PartnerTips() override;

    void show(const std::shared_ptr<PartnerVO>& currVO, int x, int y, int type);

    const std::shared_ptr<PartnerVO>& currVO() const { return currVO_; }
    int type() const { return type_; }
    const std::shared_ptr<rt::DisplayObject>& removeBtn() const { return removeBtn_; }

    // The name of a property as the partner screens write it: message 278
    // for life, the attribute table's name otherwise.
    static std::string attrName(int id);

private:
    void addModeRows();
    void addAidRows();
    void addIcon();
    void onIcon(const rt::Value& bitmap);
    void onClick(const rt::Value& target);
    void onHide(const rt::Value&);

    std::shared_ptr<PartnerVO> currVO_;
    int type_ = 0;
    std::string iconUrl_;
    std::shared_ptr<rt::DisplayObject> removeBtn_;
    std::shared_ptr<rt::Bitmap> icon_;
    std::shared_ptr<Touch> touch_;
};
