/*
 * Runs the popup in which a player picks a dice face and pays for it. A click on a face goes
 * through select, which moves the light and redraws the role rows from the current fight data;
 * show calls it too, so the face picked last comes back. onClick finds the button that was hit and
 * leads to select, confirm or hide. confirm ends in the PLAY_ANY_DICE event by way of an item or a
 * payment, the latter after a prompt unless that is switched off.
 */
#include "game/view/fight/overlay/AnyDiceFrame.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/fight/FightData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PlayerData.h"
#include "game/view/fight/Fight2D.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"

AnyDiceFrame::AnyDiceFrame(std::shared_ptr<rt::DisplayObjectContainer> parent) : parent_(parent) {
    bg_ = std::make_shared<rt::Sprite>();
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    if (!skin_) return;
    for (int n = 1; n <= DICE_NUM; ++n)
        dices_.push_back(std::make_unique<Dice>(
            skin_->getChild<rt::DisplayObjectContainer>("diceMc" + std::to_string(n))));
    for (int n = 1; n <= ROLE_NUM; ++n)
        roles_.push_back(std::make_shared<RoleInfo>(
            skin_->getChild<rt::DisplayObjectContainer>("role" + std::to_string(n))));
    // select places the light at the chosen button, where it could otherwise catch the clicks.
    if (auto light = skin_->getChild<rt::InteractiveObject>("lightMc")) light->setMouseEnabled(false);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &AnyDiceFrame::onClick));
    align();
}

AnyDiceFrame::~AnyDiceFrame() {
    if (touch_) touch_->stop();
}

void AnyDiceFrame::align() {
    // The parent, the dice panel, has its origin at the stage centre.
    const double w = StageManager::width, h = StageManager::height;
    auto& g = bg_->graphics();
    g.clear();
    // Alpha 0 keeps the fight visible. With the extra pixel on each side, a stage of 960 by 640
    // gives a rectangle from (-481, -321), 962 by 642.
    g.beginFill(0x000000, 0);
    g.drawRect(-(w / 2) - 1, -(h / 2) - 1, w + 2, h + 2);
    g.endFill();
}

void AnyDiceFrame::show() {
    auto host = parent_.lock();
    if (!host || !skin_) return;
    showing_ = true;
    // The background goes in first, so that the skin lies above it.
    host->addChild(bg_);
    host->addChild(skin_);
    touch_->start();
    if (const auto* team = viewerTeam())
        for (const auto& dice : dices_) dice->update(*team);
    select(selectDiceId);
}

void AnyDiceFrame::hide() {
    showing_ = false;
    if (!skin_) return;
    touch_->stop();
    // The parent checks let hide run on a popup that is not on display.
    if (auto* owner = skin_->parent()) owner->removeChild(skin_.get());
    if (auto* owner = bg_->parent()) owner->removeChild(bg_.get());
}

const FightInfo::Team* AnyDiceFrame::viewerTeam() {
    const auto& info = FightData::fightInfo;
    if (!info) return nullptr;
    // A mainUid of 0 or the viewer's own picks teamA, another one teamB. The pointer leads into
    // the current fight info, so it is fetched anew for each use and not kept.
    const bool other = info->mainUid != 0 && info->mainUid != PlayerData::uid();
    return other ? &info->teamB : &info->teamA;
}

std::vector<std::shared_ptr<FightRoleBaseVO>> AnyDiceFrame::rowRoles() {
    std::vector<std::shared_ptr<FightRoleBaseVO>> living;
    if (const auto* team = viewerTeam())
        for (const auto& role : *team)
            if (role && role->hp > 0) living.push_back(role);
    // The player, the other players, then the partners; strongest first in
    // each group, and by seat where strength ties, so the order is strict.
    auto group = [](const FightRoleBaseVO& r) {
        // The group outweighs strength: a partner with 900 still comes after another player with
        // 300.
        return r.uid() == PlayerData::uid() ? 0 : r.uid() > 0 ? 1 : 2;
    };
    std::sort(living.begin(), living.end(), [&](const auto& a, const auto& b) {
        if (group(*a) != group(*b)) return group(*a) < group(*b);
        if (a->strength() != b->strength()) return a->strength() > b->strength();
        return a->seat < b->seat;
    });
    if (living.size() > ROLE_NUM) living.resize(ROLE_NUM);
    return living;
}

void AnyDiceFrame::select(int face) {
    // Brings the face into 1 to 6 (0 gives 1, 9 gives 6), as selectDiceId is public and show
    // passes it on unchecked.
    selectDiceId = std::clamp(face, 1, DICE_NUM);
    auto light = skin_->getChildByName("lightMc");
    auto button = skin_->getChildByName("diceMc" + std::to_string(selectDiceId));
    if (light && button) {
        light->setX(button->x());
        light->setY(button->y());
    }
    drawRoles();
}

void AnyDiceFrame::drawRoles() {
    const auto living = rowRoles();
    // Rows past the living roles are cleared, since they may show a role from an earlier draw:
    // with three living, rows 3 and 4.
    for (size_t i = 0; i < roles_.size(); ++i) {
        if (i < living.size())
            roles_[i]->update(*living[i], selectDiceId);
        else
            roles_[i]->clear();
    }
}

void AnyDiceFrame::onClick(const rt::Value& target) {
    // The click may land on a part inside a button, so the search climbs from there until it meets
    // a known name or the skin.
    for (const rt::DisplayObject* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get();
         at = at->parent()) {
        const std::string& name = at->name();
        if (name.find("diceMc") != std::string::npos) {
            int face = 0;
            // 6 is the length of "diceMc", so "diceMc3" leaves "3". Without digits face stays 0
            // and the click is ignored.
            const auto digits = name.substr(name.find("diceMc") + 6);
            std::from_chars(digits.data(), digits.data() + digits.size(), face);
            if (face >= 1 && face <= DICE_NUM) select(face);
            return;
        }
        if (name == "okBtn") {
            confirm();
            return;
        }
        if (name == "closeBtn" || name == "closeBtn1") {
            hide();
            return;
        }
    }
}

void AnyDiceFrame::confirm() {
    if (ItemData::getItemNum(ItemData::ANY_DICE_ID) >= 1) {
        EventManager::dispatchEvent(Fight2D::PLAY_ANY_DICE, selectDiceId);
        return;
    }
    if (isNotPrompt) {
        payWithIngots();
        return;
    }
    const std::string text = LanguageConfig::getMsg(NO_ITEM_MSG) + std::to_string(FightData::ANY_DICE_SPEND) +
                             LanguageConfig::getMsg(SPEND_MSG);
    NormalWarn::show(
        text,
        [this](bool ok, std::optional<bool> box) {
            if (!ok) return;
            // Reached only on a yes, so a ticked box does not count when the player declines.
            isNotPrompt = box.value_or(false);
            payWithIngots();
        },
        true, true, true);
}

void AnyDiceFrame::payWithIngots() {
    const int price = FightData::ANY_DICE_SPEND;
    // Checked after the prompt, so the balance at that moment counts; one equal to the price is
    // enough. On refusal nothing is taken and no event goes out.
    if (PlayerData::rmb() < price) {
        Message::show(LanguageConfig::getMsg(NO_RMB_MSG));
        return;
    }
    // Taken now, before the server answers; the server's pushes correct the
    // mirror whatever the throw's reply says.
    PlayerData::setRmb(PlayerData::rmb() - price);
    EventManager::dispatchEvent(Fight2D::PLAY_ANY_DICE, selectDiceId);
}
