/*
 * Fills the labels and icon of the page from the current region and starts the attack on its
 * owner. While the page is set up it listens for RegData::OK_EVENT, and each such event redraws
 * it, so region data may arrive after the page opens. A tap on the attack button runs through
 * pvp(), which checks camp and health, to send(), which sets up the waits and then calls PvpPack.
 * Those last two steps are static and work on the owner's uid alone.
 */
#include "game/view/ui/popup/building/PlayerMainPage.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/fight/FightData.h"
#include "game/data/map/RegData.h"
#include "game/data/map/RegVO.h"
#include "game/data/player/LineupData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/PvpPack.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/popup/building/BaseBuildingPopup.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

// A label that the skin lacks is skipped without error.
void setText(rt::DisplayObjectContainer& holder, std::string_view name, const std::string& text) {
    if (auto field = holder.getChild<rt::TextField>(name)) {
        field->setMouseEnabled(false);
        field->setText(text);
        UiConfig::setTextFont(*field);
    }
}

}  // namespace

// Removes the listener here as well as in clear(), because it is bound to this object and must not
// outlive it when clear() was not called.
PlayerMainPage::~PlayerMainPage() {
    EventManager::removeEventListener(RegData::OK_EVENT, rt::listener(this, &PlayerMainPage::onRegOk));
}

void PlayerMainPage::setup(const std::shared_ptr<rt::MovieClip>& s) {
    EventManager::addEventListener(RegData::OK_EVENT, rt::listener(this, &PlayerMainPage::onRegOk));
    BasePlayerBuildingPopupPage::setup(s);
}

void PlayerMainPage::clear() {
    EventManager::removeEventListener(RegData::OK_EVENT, rt::listener(this, &PlayerMainPage::onRegOk));
}

void PlayerMainPage::onRegOk(const rt::Value&) {
    update();
}

void PlayerMainPage::update() {
    if (!skin) return;
    auto reg = RegData::getCurrentReg();
    const auto& owner = reg ? reg->baseRoleVO : nullptr;
    // Names are the players' own: set as plain text, never as markup.
    setText(*skin, "nameTxt", (owner ? owner->name : std::string()) + LanguageConfig::getMsg(MAIN_HALL_MSG));
    setText(*skin, "strengthTxt",
            LanguageConfig::getMsg(STRENGTH_MSG) + " " + std::to_string(owner ? owner->teamStrength : 0));
    setText(*skin, "myStrengthTxt",
            LanguageConfig::getMsg(MY_STRENGTH_MSG) + " " + std::to_string(PlayerData::teamStrength()));
    if (auto icon = skin->getChild<rt::MovieClip>("iconMc")) {
        icon->setMouseEnabled(false);
        icon->setMouseChildren(false);
        // Without a known owner the icon falls back to frame 1.
        icon->gotoAndStop(owner ? owner->gangId : 1);
        const int hallLv = reg ? reg->getBuildingLv(1) : 0;
        // One frame per 20 hall levels by integer division: levels 0 to 19 give frame 1, and level
        // 45 gives 45 / 20 + 1 = 3.
        if (auto inner = icon->getChild<rt::MovieClip>("iconMc")) inner->gotoAndStop(hallLv / 20 + 1);
    }
}

void PlayerMainPage::clickTouch(const rt::DisplayObject* target) {
    if (!target || target->name() != "attBtn") return;
    pvp();
    // The popup closes whatever pvp() decided, so a pending health question has to work without
    // this page.
    BaseBuildingPopup::hideBuildingPopup();
}

void PlayerMainPage::pvp() {
    auto reg = RegData::getCurrentReg();
    if (!reg || !reg->baseRoleVO) return;
    if (reg->baseRoleVO->camp == PlayerData::camp()) {
        Message::show(LanguageConfig::getMsg(SAME_CAMP_MSG));
        return;
    }
    // The uid is copied out so that the answer to the question attacks the owner seen at the tap,
    // even if the current region changes meanwhile.
    const int uid = reg->baseRoleVO->uid;
    if (LineupData::isEnoughBlood()) {
        send(uid);
        return;
    }
    NormalWarn::show(FightData::FIGHT_HP_STR(), [uid](bool ok, std::optional<bool>) {
        if (ok) send(uid);
    });
}

void PlayerMainPage::send(int uid) {
    // The wait is set before the request goes out, so the reply finds its handler. That handler in
    // turn waits once for FIGHT_OVER to close the fight layer.
    BusyReply::wait(
        PvpPack::eventOf(PvpPack::ATT_MAIN),
        [](const rt::Value&) {
            ReplyWait::once(FightData::FIGHT_OVER,
                            [](const rt::Value&) { ViewManager::close(ViewManager::FIGHT_LAYER); });
        },
        0);
    PvpPack::attMain(uid);
}
