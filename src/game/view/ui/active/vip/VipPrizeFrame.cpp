/*
 * Shows one gift of a level and opens its tip on a tap. updateFrame sets the level and picks
 * frame, name, highlight and picture from VipData and the prize table; onClick later uses that
 * stored level to look the gift up again. Touches arrive only between show and hide. Paid and free
 * gifts share the pane but follow different claim rules, kept in canClaim.
 */
#include "game/view/ui/active/vip/VipPrizeFrame.h"

#include <string>

#include "engine/system/QvConfig.h"
#include "engine/touch/Touch.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/VipData.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/VipLvPrizeTable.h"
#include "game/data/vo/PrizeVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/briskInfoFrame/BriskInfoTips.h"
#include "game/view/ui/base/IconPic.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

VipPrizeFrame::VipPrizeFrame(const std::shared_ptr<rt::MovieClip>& paneSkin, int type)
    : vipPrizeType(type), skin(paneSkin) {
    // Made before the skin check, so tips() gives an object even for a pane without a skin.
    tips_ = std::make_shared<BriskInfoTips>();
    if (!skin) return;
    skin->gotoAndStop(OPEN_FRAME);
    icon_ = std::make_shared<IconPic>();
    if (auto holder = skin->getChild<rt::DisplayObjectContainer>("prizeTwo")) holder->addChild(icon_);
    if (QvConfig::fonts == QvConfig::SIMPLIFIED) {
        select_ = rt::ClassRegistry::instance().create<rt::DisplayObject>(SELECT_CLASS);
        if (auto area = std::dynamic_pointer_cast<rt::InteractiveObject>(select_))
            area->setMouseEnabled(false);
    }
    touch_ = std::make_shared<Touch>(skin);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &VipPrizeFrame::onClick));
}

VipPrizeFrame::~VipPrizeFrame() {
    if (touch_) touch_->stop();
}

// Three levels share a picture: 1 to 3, 4 to 6, then 7 and up. Level 5 gives 631004.
int VipPrizeFrame::iconOf(int level) {
    if (level <= 3) return 631001;
    if (level <= 6) return 631004;
    return 631007;
}

// The free gift belongs to the player's exact level, while a paid one stays open to higher levels.
// With 300 ingots at level 5, a level 3 gift costing 200 can be claimed until hasReceivedObj lists
// 3, but the free gift of level 3 can't. A missing price row counts as cost 0.
bool VipPrizeFrame::canClaim(int type, int v) {
    if (type == FREE) return v == VipData::lv && !VipData::checkVipReceived();
    const auto row = VipLvPrizeTable::data.find(v);
    const int cost = row != VipLvPrizeTable::data.end() && row->second ? row->second->cost : 0;
    return VipData::lv >= v && PlayerData::rmb() >= cost && !VipData::hasReceivedObj.count(v);
}

// The highlight has no flag of its own: being attached to a parent is what counts as shown.
bool VipPrizeFrame::highlighted() const {
    return select_ && select_->parent();
}

void VipPrizeFrame::setName(const std::string& text) {
    if (!skin) return;
    if (auto name = skin->getChild<rt::TextField>("prizeTwoName")) {
        name->setText(text);
        UiConfig::setTextFont(*name);
    }
}

void VipPrizeFrame::updateFrame(int level) {
    lv = level;
    if (!skin) return;
    const auto prize = VipLvPrizeTable::getVipPrize(lv, vipPrizeType);
    const std::string name = prize ? prize->name : std::string();
    // Taken off before any branch runs, so a highlight from the previous level can't linger; only
    // today's unclaimed free gift puts it back.
    if (select_ && select_->parent()) select_->parent()->removeChild(select_.get());
    if (vipPrizeType == PAID) {
        if (VipData::hasReceivedObj.count(lv)) {
            skin->gotoAndStop(TAKEN_FRAME);
            setName(name);
        } else {
            skin->gotoAndStop(OPEN_FRAME);
            const auto row = VipLvPrizeTable::data.find(lv);
            const int cost = row != VipLvPrizeTable::data.end() && row->second ? row->second->cost : 0;
            // A price of 200 gives the name, a line break, then message 1057, "200" and message
            // 273 in brackets.
            setName(name + "\n(" + LanguageConfig::getMsg(MSG_ONLY) + std::to_string(cost) +
                    LanguageConfig::getMsg(MSG_INGOTS) + ")");
        }
    } else {
        // On pages of other levels the free gift keeps the open look without a highlight, whatever
        // was received today.
        const bool today = lv == VipData::lv;
        skin->gotoAndStop(today && VipData::checkVipReceived() ? TAKEN_FRAME : OPEN_FRAME);
        if (today && !VipData::checkVipReceived() && select_) {
            if (auto holder = skin->getChild<rt::DisplayObjectContainer>("prizeTwo"))
                holder->addChild(select_);
            if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(select_)) clip->play();
        }
        setName(name);
    }
    if (icon_) icon_->update(iconOf(lv));
}

void VipPrizeFrame::show() {
    if (touch_) touch_->start();
}

void VipPrizeFrame::hide() {
    if (touch_) touch_->stop();
}

void VipPrizeFrame::onClick(const rt::Value& target) {
    auto holder = skin ? skin->getChildByName("prizeTwo") : nullptr;
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin.get(); at = at->parent()) {
        // Taps outside the gift picture climb to the skin without a match and do nothing.
        if (!holder || at != holder.get()) continue;
        const auto prize = VipLvPrizeTable::getVipPrize(lv, vipPrizeType);
        const auto found = prize ? ItemTable::data.find(prize->id) : ItemTable::data.end();
        if (found == ItemTable::data.end() || !found->second) return;
        const rt::Point at0 = holder->localToGlobal({0, 0});
        const double scale = ViewManager::ALL_LAYER ? ViewManager::ALL_LAYER->scaleX() : 1;
        // The global point is divided by the layer's scale to get the layer's own units: 300 at
        // scale 1.5 becomes 200. A missing layer or a scale of 0 counts as 1, which avoids
        // dividing by zero.
        const double s = scale ? scale : 1;
        // canClaim is asked at tap time, so the button reflects the ingots and claims of that
        // moment.
        tips_->show(static_cast<int>(at0.x / s), static_cast<int>(at0.y / s), found->second, true,
                    canClaim(vipPrizeType, lv), lv, vipPrizeType);
        return;
    }
}
