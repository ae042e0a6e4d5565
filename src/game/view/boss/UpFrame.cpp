/*
 * Shows the price and state of the two boosts and switches them by taps. onClick() sends the
 * change through WorldBossPack, sets the matching flag in WorldBossData and calls draw(), which
 * reads the flags back. The popup keeps no state of its own, so it shows the current values
 * whenever it opens.
 */
#include "game/view/boss/UpFrame.h"

#include <string>

#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/fight/WorldBossData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/tableVO/BossFunctionTableVO.h"
#include "game/server/pack/WorldBossPack.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

constexpr std::string_view BUTTONS[] = {"mpOkBtn", "mpNoBtn", "skillOkBtn", "skillNoBtn", "closeBtn"};

// Climbs from the tapped object to just below the skin, since a tap may land on something inside a
// button. An empty name falls to the last branch of onClick().
std::string_view buttonOf(const rt::DisplayObject* object, const rt::DisplayObject* skin) {
    for (const rt::DisplayObject* at = object; at && at != skin; at = at->parent())
        for (std::string_view name : BUTTONS)
            if (at->name() == name) return name;
    return {};
}

std::string price(int rmb) {
    // For 20 this gives "20", the text of RMB_MSG, a slash and the text of ROUND_MSG.
    return std::to_string(rmb) + LanguageConfig::getMsg(UpFrame::RMB_MSG) + "/" +
           LanguageConfig::getMsg(UpFrame::ROUND_MSG);
}

}  // namespace

UpFrame::UpFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : BossPopup(parent) {
    loadSkin(SKIN_CLASS);
}

void UpFrame::show() {
    // draw() uses skin_ unchecked, so it may run only after putOn() has returned true, which it
    // does not without a skin.
    if (putOn()) draw();
}

void UpFrame::hide() {
    takeOff();
}

void UpFrame::draw() {
    const BossFunctionTableVO* row = WorldBossData::priceRow();
    const int mana = row ? row->manaRmb : 0;
    const int chain = row ? row->chainRmb : 0;
    for (auto [part, rmb] : {std::pair{"mpRmbTxt", mana}, std::pair{"skillRmbTxt", chain}}) {
        if (auto txt = skin_->getChild<rt::TextField>(part)) {
            txt->setText(price(rmb));
            UiConfig::setTextFont(*txt);
        }
    }
    if (auto mc = skin_->getChildByName("mpMc")) mc->setVisible(WorldBossData::mpState);
    if (auto mc = skin_->getChildByName("skillMc")) mc->setVisible(WorldBossData::skillState);
    if (auto mc = skin_->getChild<rt::MovieClip>("mpOpenMc")) mc->gotoAndStop(WorldBossData::mpState ? 2 : 1);
    if (auto mc = skin_->getChild<rt::MovieClip>("skillOpenMc"))
        mc->gotoAndStop(WorldBossData::skillState ? 2 : 1);
}

void UpFrame::onClick(const rt::Value& target) {
    const std::string_view name = buttonOf(target.native<rt::DisplayObject>().get(), skin_.get());
    const BossFunctionTableVO* row = WorldBossData::priceRow();
    if (name == "closeBtn") {
        PopupLayer::hide(FrameClass::of<UpFrame>());
        return;
    }
    if (name == "mpOkBtn" || name == "skillOkBtn") {
        const bool mp = name == "mpOkBtn";
        const int cost = row ? (mp ? row->manaRmb : row->chainRmb) : 0;
        // The balance has to cover one round: at a cost of 30, 29 is refused and 30 goes through.
        // Nothing is deducted here.
        if (PlayerData::rmb() < cost) {
            Message::show(LanguageConfig::getMsg(NO_RMB_MSG));
            return;
        }
        if (mp) {
            WorldBossPack::upMp(1);
            WorldBossData::mpState = true;
        } else {
            WorldBossPack::upSkill(1);
            WorldBossData::skillState = true;
        }
    } else if (name == "mpNoBtn") {
        // Switching a boost off needs no balance check.
        WorldBossPack::upMp(0);
        WorldBossData::mpState = false;
    } else if (name == "skillNoBtn") {
        WorldBossPack::upSkill(0);
        WorldBossData::skillState = false;
    } else {
        // A tap outside the buttons changes no flag, so the redraw is skipped.
        return;
    }
    draw();
}
