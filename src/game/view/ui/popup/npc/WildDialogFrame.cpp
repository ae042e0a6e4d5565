/*
 * Draws the monster held in WildNpcManager::currentInfo and carries an attack on it from the
 * button to the end of the fight. The attack button leads to attack(), which may first ask for
 * confirmation, then to sendAttack() and, with the server's reply, to onAttack(). Only an accepted
 * attack subscribes onPrizes() and onFightOver(), and each of them unsubscribes itself when it
 * runs. The dialog hides before the request goes out, so the object has to outlive its hiding to
 * receive these events.
 */
#include "game/view/ui/popup/npc/WildDialogFrame.h"

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/fight/FightData.h"
#include "game/data/map/MapWildNpcInfo.h"
#include "game/data/player/LineupData.h"
#include "game/data/vo/PrizeVO.h"
#include "game/server/pack/WildPack.h"
#include "game/view/ViewManager.h"
#include "game/view/game/manager/WildNpcManager.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/dead/DeadFrame.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/reward/Reward.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

namespace {

constexpr std::string_view LABEL_COLOR = "#FFC600";
constexpr std::string_view VALUE_COLOR = "#FFFFFF";
// Values of the first element of the attack reply, matched in onAttack().
constexpr int CODE_OK = 0, CODE_GONE = 1, CODE_NOT_NOW = 2, CODE_FIGHTING = 3;
// The FIGHT_OVER result that counts as a win; onFightOver() treats every other value as no win.
constexpr int SIDE_A_WON = 1;

std::string attEvent() {
    return WildPack::eventOf(WildPack::ATT);
}
std::string prizeEvent() {
    return WildPack::eventOf(WildPack::ATT_RECV);
}

}  // namespace

std::string WildDialogFrame::URL() {
    return Config::ASSET_UI_URL + "npcDialog.skn";
}

WildDialogFrame::WildDialogFrame(std::shared_ptr<rt::DisplayObjectContainer> parent)
    : BaseNpcDialog(std::move(parent), URL(), std::string(CLASS_NAME), 0, "roleMc", "nameTxt") {
    // Called from this body because virtual calls reach this class's overrides here, which they
    // would not do from the base constructor.
    load();
}

// The dialog can be destroyed between an accepted attack and its fight's end, so both
// subscriptions end here. The attack reply needs no removal, since its callback checks the
// lifetime token.
WildDialogFrame::~WildDialogFrame() {
    EventManager::removeEventListener(prizeEvent(), rt::listener(this, &WildDialogFrame::onPrizes));
    EventManager::removeEventListener(FightData::FIGHT_OVER,
                                      rt::listener(this, &WildDialogFrame::onFightOver));
}

int WildDialogFrame::portraitId() const {
    return WildNpcManager::currentInfo ? WildNpcManager::currentInfo->iconId : 0;
}

std::string WildDialogFrame::portraitName() const {
    return WildNpcManager::currentInfo ? WildNpcManager::currentInfo->name : std::string();
}

// Without a current monster the text is empty and both numbers read 0. A text field absent from
// the skin is skipped.
void WildDialogFrame::draw() {
    const auto& info = WildNpcManager::currentInfo;
    auto field = [this](std::string_view name) {
        auto txt = skin->getChild<rt::TextField>(name);
        // The labels take no mouse input, so they are not click targets themselves.
        if (txt) txt->setMouseEnabled(false);
        return txt;
    };
    if (auto txt = field("descTxt")) {
        txt->setText(info ? info->txt : "");
        UiConfig::setTextFont(*txt);
    }
    if (auto txt = field("lvTxt")) {
        // Two coloured runs in one field: the caption with its trailing space in LABEL_COLOR, then
        // the number in VALUE_COLOR.
        txt->setHtmlText(StringUtil::setColor(LanguageConfig::getMsg(LV_MSG) + " ", LABEL_COLOR) +
                         StringUtil::setColor(std::to_string(info ? info->lv : 0), VALUE_COLOR));
        UiConfig::setTextFont(*txt);
    }
    if (auto txt = field("scoreTxt")) {
        txt->setHtmlText(StringUtil::setColor(LanguageConfig::getMsg(SCORE_MSG) + " ", LABEL_COLOR) +
                         StringUtil::setColor(std::to_string(info ? info->score : 0), VALUE_COLOR));
        UiConfig::setTextFont(*txt);
    }
}

bool WildDialogFrame::onButton(std::string_view name) {
    if (name == "byeBtn") {
        close();
        return true;
    }
    if (name == "attBtn") {
        attack();
        return true;
    }
    return false;
}

void WildDialogFrame::close() {
    PopupLayer::hide(FrameClass::of<WildDialogFrame>());
}

// With enough blood the request goes out at once; otherwise only a yes to the warning sends it.
// Everything after close() still uses this object.
void WildDialogFrame::attack() {
    close();
    const auto info = WildNpcManager::currentInfo;
    if (!info) return;
    if (LineupData::isEnoughBlood()) {
        sendAttack(info->x, info->y);
        return;
    }
    // The coordinates are copied into the callback, so the answer applies to the monster the
    // question was about even if currentInfo has changed meanwhile.
    NormalWarn::show(FightData::FIGHT_HP_STR(),
                     [this, x = info->x, y = info->y](bool ok, std::optional<bool>) {
                         if (ok) sendAttack(x, y);
                     });
}

// The server may never answer an attack; the shared wait then takes the busy
// indicator down and tells the player.
void WildDialogFrame::sendAttack(double x, double y) {
    // The wait is registered before the request is sent, so the reply finds its handler. The token
    // is tested before this is touched, which drops a reply that arrives after the dialog's
    // destruction.
    BusyReply::wait(attEvent(), [this, alive = lifetimeToken()](const rt::Value& reply) {
        if (!alive.expired()) onAttack(reply);
    });
    WildPack::attWild(x, y);
}

void WildDialogFrame::onAttack(const rt::Value& reply) {
    switch (reply[0].toInt()) {
        case CODE_FIGHTING:
            Message::show(LanguageConfig::getMsg(FIGHTING_MSG));
            break;
        case CODE_NOT_NOW:
            Message::show(LanguageConfig::getMsg(NOT_NOW_MSG));
            break;
        case CODE_GONE:
            Message::show(LanguageConfig::getMsg(NO_MONSTER_MSG));
            break;
        case CODE_OK:
            // Subscribing only on acceptance keeps a refused attack from reacting to some other
            // fight's end or prizes.
            EventManager::addEventListener(FightData::FIGHT_OVER,
                                           rt::listener(this, &WildDialogFrame::onFightOver));
            EventManager::addEventListener(prizeEvent(), rt::listener(this, &WildDialogFrame::onPrizes));
            break;
        default:
            break;
    }
}

void WildDialogFrame::onPrizes(const rt::Value& list) {
    EventManager::removeEventListener(prizeEvent(), rt::listener(this, &WildDialogFrame::onPrizes));
    rt::Value prizes = rt::Value::array();
    size_t n = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const rt::Value& p = list[i];
        // A prize is [module, id, number]; anything else is dropped.
        if (!p.isArray() || p.size() < 3 || !p[0].isNumber() || !p[1].isNumber() || !p[2].isNumber())
            continue;
        // The index n advances only for kept entries, so the result has no gaps: from [[1,20,3],
        // 7, [2,30,1]] the prizes land at 0 and 1.
        prizes.set(n++, rt::Value(std::static_pointer_cast<rt::Object>(
                            std::make_shared<PrizeVO>(p[0].toInt(), p[1].toInt(), p[2].toInt()))));
    }
    Reward::rewardEffect(prizes);
}

void WildDialogFrame::onFightOver(const rt::Value& result) {
    EventManager::removeEventListener(FightData::FIGHT_OVER,
                                      rt::listener(this, &WildDialogFrame::onFightOver));
    // The fight layer closes on any result, before the defeat advice may come up.
    ViewManager::close(ViewManager::FIGHT_LAYER);
    if (result.toInt() != SIDE_A_WON) DeadFrame::showDeadInfo();
}
