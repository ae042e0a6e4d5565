/*
 * Shows the tip of one party member and edits the formation in use from its buttons. show() stores
 * the member, sets up the buttons and starts two listeners: a Touch on the tip for its buttons and
 * a stage listener for presses elsewhere. putIn() and putOut() change one cell, set needSend and
 * dispatch UPDATE_FRAME with the line-up; the sending itself is not done here. placeError() holds
 * the placement limits, which TeamFrame's drag tests too.
 */
#include "game/view/ui/active/lineupFrame/team/TeamTips.h"

#include <algorithm>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/StagePointerEvent.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchStageEvent.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/map/MapData.h"
#include "game/data/player/LineupData.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/funOpenData/FunOpenConfig.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/vo/FightRoleBaseVO.h"
#include "game/data/vo/LineupVO.h"
#include "game/view/ui/active/lineupFrame/LineupMainFrame.h"
#include "game/view/ui/active/lineupFrame/nineGrid/GridFrame.h"
#include "game/view/ui/active/social/Social.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int MSG_FULL = 838, MSG_ONE_PARTNER = 839, MSG_TWO_PARTNERS = 840, MSG_PARTNERS_FULL = 841,
              MSG_TEAMER_IN = 842;
constexpr int MAX_FILLED = 5;
constexpr int IN_FRAME = 1, OUT_FRAME = 2;

// Looks for the button directly on the skin, then inside its "btn" clip. A direct child of that
// name that is not a TouchBtn does not end the search. The result may be null, so callers test it.
std::shared_ptr<TouchBtn> button(const std::shared_ptr<rt::DisplayObjectContainer>& skin,
                                 std::string_view name) {
    if (!skin) return nullptr;
    if (auto btn = std::dynamic_pointer_cast<TouchBtn>(skin->getChildByName(name))) return btn;
    auto clip = skin->getChild<rt::DisplayObjectContainer>("btn");
    return clip ? std::dynamic_pointer_cast<TouchBtn>(clip->getChildByName(name)) : nullptr;
}

}  // namespace

// Cells are numbered from 1, and uid 0 marks an empty one. The count of filled cells is tested
// first, so with five filled a partner gets MSG_FULL whatever the partner limits say. A negative
// uid is a partner: none placed passes, one or two placed need the matching feature open, and
// three are refused outright. Without a line-up in use, no cell counts as filled.
std::optional<std::string> TeamTips::placeError(const FightRoleBaseVO& member) {
    auto lineup = LineupData::usingLineup();
    int filled = 0;
    if (lineup)
        for (int i = 1; i <= LineupVO::CELLS; ++i) filled += lineup->gridUidVector[i] != 0;
    if (filled >= MAX_FILLED) return LanguageConfig::getMsg(MSG_FULL);
    if (member.uid() < 0) {
        const int partners = LineupData::getPartnerNumOnline();
        if (partners >= 3) return LanguageConfig::getMsg(MSG_PARTNERS_FULL);
        if (partners == 2 && !FunOpenData::isOpen(FunOpenConfig::ONLINE_PARTNER_THREE))
            return LanguageConfig::getMsg(MSG_TWO_PARTNERS);
        if (partners == 1 && !FunOpenData::isOpen(FunOpenConfig::ONLINE_PARTNER_TWO))
            return LanguageConfig::getMsg(MSG_ONE_PARTNER);
    } else if (LineupData::getTeamNumOnline() > 0) {
        return LanguageConfig::getMsg(MSG_TEAMER_IN);
    }
    return std::nullopt;
}

TeamTips::TeamTips(std::function<void(const std::shared_ptr<PartnerVO>&)> lookPartner)
    : lookPartner_(std::move(lookPartner)) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(CLASS_NAME);
    if (!skin_) skin_ = std::make_shared<rt::Sprite>();
    // Stopped here so that the clip stays on the frame that show() picks for put-in or put-out.
    if (auto clip = skin_->getChild<rt::MovieClip>("btn")) clip->stop();
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &TeamTips::onClick));
}

TeamTips::~TeamTips() {
    if (touch_) touch_->stop();
    // The stage listener is bound to this object and must not outlive it, even when the tip is
    // destroyed while still shown.
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN,
                                      rt::listener(this, &TeamTips::onStageBegin));
}

bool TeamTips::isShow() const {
    return skin_->parent() != nullptr;
}

void TeamTips::show(const std::shared_ptr<FightRoleBaseVO>& member, int x, int y) {
    if (!member) return;
    member_ = member;
    if (auto name = skin_->getChild<rt::TextField>("nameTxt"))
        name->setHtmlText("Lv." + std::to_string(member->lv()) + " " + GridFrame::nameHtml(*member));
    const bool self = member->uid() == PlayerData::uid();
    if (auto chat = skin_->getChildByName("chatBtn")) chat->setVisible(member->quality == 0);
    if (auto label = skin_->getChildByName("chatLabel")) label->setVisible(member->quality == 0);
    auto clip = skin_->getChild<rt::MovieClip>("btn");
    // The frame is chosen before button() searches the clip below. The player's own entry gets the
    // put-out frame even when not placed, with that button disabled.
    if (clip) clip->gotoAndStop(self || member->isBattle ? OUT_FRAME : IN_FRAME);
    for (const char* name : {"putInBtn", "putOutBtn"})
        if (auto btn = button(skin_, name)) btn->setDisable(self && std::string_view(name) == "putOutBtn");
    if (auto chat = button(skin_, "chatBtn")) chat->setDisable(self);

    // The party list stands at the right edge: a tip that would run out of
    // the window goes left of it instead.
    skin_->setX(std::max<double>(0, std::min<double>(x, StageManager::width - skin_->width())));
    skin_->setY(std::min<double>(y, StageManager::height - skin_->height()));
    if (TipsManager::tipsLayer) TipsManager::tipsLayer->addChild(skin_);
    touch_->start();
    EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN,
                                   rt::listener(this, &TeamTips::onStageBegin));
}

void TeamTips::hide() {
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN,
                                      rt::listener(this, &TeamTips::onStageBegin));
    touch_->stop();
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
}

void TeamTips::onStageBegin(const rt::Value& payload) {
    auto event = payload.native<StagePointerEvent>();
    const rt::DisplayObject* target = event ? event->target.get() : nullptr;
    // A press on the tip or on something inside it leaves it open for onClick(); a press with no
    // target closes it.
    if (target && (target == skin_.get() || skin_->contains(target))) return;
    hide();
}

void TeamTips::onClick(const rt::Value& target) {
    // Starts at the touched object and climbs, so a tap on a part inside a button still finds the
    // button. The first known name wins, and reaching the skin means no button was hit.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "lookBtn") return look();
        if (name == "chatBtn") return chat();
        if (name == "putInBtn") return putIn();
        if (name == "putOutBtn") return putOut();
    }
}

// A teammate is looked at and chatted with as every screen does it (Social),
// which also refuses a chat with oneself; a partner opens the window's look.
void TeamTips::look() {
    if (!member_) return;
    const int uid = member_->uid();
    // Partners carry their number negated as uid, so uid -7 looks up partner 7. If none is found,
    // the tip just closes.
    auto partner = uid < 0 ? PartnerData::getPartner(-uid) : nullptr;
    hide();
    if (uid >= 0)
        Social::look(uid);
    else if (partner && lookPartner_)
        lookPartner_(partner);
}

void TeamTips::chat() {
    if (member_) Social::chat(member_->baseRoleVO, [this] { hide(); });
}

void TeamTips::putIn() {
    if (!member_) return;
    if (MapData::isGangFight()) return Message::show(LanguageConfig::getMsg(MSG_GANG_NO_IN));
    if (member_->uid() == PlayerData::uid()) return Message::show(LanguageConfig::getMsg(MSG_SELF_NO_IN));
    // Tested when the button is tapped and not when the tip opens, as the formation may have
    // changed in between.
    if (auto error = placeError(*member_)) return Message::show(*error);
    auto lineup = LineupData::usingLineup();
    if (!lineup) return;
    for (int i = 1; i <= LineupVO::CELLS; ++i) {
        // The member takes the lowest empty cell: with cells 1 and 3 filled and 2 empty, it goes
        // to 2. The break keeps it from filling the other empty cells as well.
        if (lineup->gridUidVector[i] != 0) continue;
        lineup->gridUidVector[i] = member_->uid();
        lineup->needSend = true;
        break;
    }
    EventManager::dispatchEvent(LineupMainFrame::UPDATE_FRAME, rt::Value(lineup));
    hide();
}

void TeamTips::putOut() {
    if (!member_) return;
    // The order of the tests decides which message appears: for the player's own entry the self
    // message comes before the gang fight one.
    if (member_->uid() == PlayerData::uid()) return Message::show(LanguageConfig::getMsg(MSG_SELF_NO_OUT));
    if (MapData::isGangFight()) return Message::show(LanguageConfig::getMsg(MSG_GANG_NO_OUT));
    if (!FunOpenData::isOpen(FunOpenConfig::PARTNER_LEAVE_LINE))
        return Message::show(LanguageConfig::getMsg(MSG_NO_LEAVE));
    auto lineup = LineupData::usingLineup();
    if (!lineup) return;
    for (int i = 1; i <= LineupVO::CELLS; ++i) {
        // Only a cell holding this uid is emptied. If none does, needSend is left as it was, but
        // the window is still redrawn and the tip closed.
        if (lineup->gridUidVector[i] != member_->uid()) continue;
        lineup->gridUidVector[i] = 0;
        lineup->needSend = true;
        break;
    }
    EventManager::dispatchEvent(LineupMainFrame::UPDATE_FRAME, rt::Value(lineup));
    hide();
}
