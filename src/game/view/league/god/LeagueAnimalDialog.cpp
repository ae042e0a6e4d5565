/*
 * Shows one guardian animal and sends the player's tame, treat and feed requests for it. The skin
 * loads first, then onSkin() wires its parts and show() puts the dialog on the stage if it is
 * still wanted. showing_ records that wish, while shown_ records that the dialog really is on the
 * stage. The animal is looked up by type in LeagueBuildingData::animalList, and UPDATE_ANIMAL_INFO
 * refreshes the bars and level while the dialog is shown. Treat and feed share request(), which
 * keeps the pending busy handle in busy_.
 */
#include "game/view/league/god/LeagueAnimalDialog.h"

#include <algorithm>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/fight/FightData.h"
#include "game/data/league/LeagueBuildingData.h"
#include "game/data/player/ItemData.h"
#include "game/data/table/league/LeagueAnimalTable.h"
#include "game/data/table/tableVO/LeagueAnimalTableVO.h"
#include "game/data/vo/FightRoleBaseVO.h"
#include "game/data/vo/LeagueAnimalVO.h"
#include "game/server/ReplyWait.h"
#include "game/view/ViewManager.h"
#include "game/view/league/god/LeagueAnimalLookFrame.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/base/RoleIconWithName.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace {

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

// Gives a bar its fill from 0 to 1: 30 of 120 is 0.25, and 150 of 120 is held at 1. A maximum of 0
// or less gives an empty bar instead of a division by zero.
double ratio(double value, double max) {
    if (max <= 0) return 0;
    return std::clamp(value / max, 0.0, 1.0);
}

}  // namespace

std::string LeagueAnimalDialog::skinUrl() {
    return Config::ASSET_UI_URL + "leagueAnimal.skn";
}

std::string LeagueAnimalDialog::treatLabel(int left) {
    return msg(TREAT_LABEL_MSG) + std::to_string(left) + msg(TIMES_MSG);
}

std::string LeagueAnimalDialog::feedLabel(int left) {
    return msg(FEED_LABEL_MSG) + std::to_string(left) + msg(TIMES_MSG);
}

// Looks up the experience needed at the animal's current level, by type and then by level. An
// unknown type, a missing level or a null row gives 0, which updateAnimalInfo() draws as an empty
// bar and feed() treats as already full.
int LeagueAnimalDialog::expOfLevel(const LeagueAnimalVO& vo) {
    auto type = LeagueAnimalTable::data.find(vo.type);
    if (type == LeagueAnimalTable::data.end()) return 0;
    auto row = type->second.find(vo.lv());
    return row == type->second.end() || !row->second ? 0 : row->second->exp;
}

LeagueAnimalDialog::LeagueAnimalDialog(const std::shared_ptr<rt::DisplayObjectContainer>& parent,
                                       Animal animal)
    : animal_(std::move(animal)), parent_(parent) {
    // Set before the skin arrives, so that onSkin() shows the dialog by itself unless hide() was
    // called in the meantime.
    showing_ = true;
    bg_ = std::make_shared<rt::Sprite>();
    skinLoad_ = std::make_unique<PopupSkinLoad>(skinUrl(), std::string(SKIN_CLASS),
                                                [this](auto loaded) { onSkin(loaded); });
}

LeagueAnimalDialog::~LeagueAnimalDialog() {
    // The load's callback holds a raw this, so the load is dropped before the rest of the dialog
    // goes.
    skinLoad_.reset();
    // A request still waiting for its reply has its busy state ended here, because the reply
    // callback stops at the expired lifetime token and would not do it.
    if (busy_) busy_();
    EventManager::removeEventListener(LeagueBuildingData::UPDATE_ANIMAL_INFO,
                                      rt::listener(this, &LeagueAnimalDialog::onAnimalUpdate));
    if (touch_) touch_->stop();
}

// A movie that does not load leaves the dialog empty: nothing is shown that
// would hold the player behind a backdrop.
void LeagueAnimalDialog::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    skinLoad_.reset();
    if (!loaded) return;
    skin_ = std::move(loaded);
    skin_->setName("animalDialogMc");
    if (auto holder = skin_->getChild<rt::DisplayObjectContainer>("roleMc")) {
        // With the children closed to touches, a tap on the portrait reports the holder and not
        // one of its inner parts.
        holder->setMouseChildren(false);
        role_ = std::make_shared<RoleIconWithName>(holder);
    }
    for (const char* name : {"nameTxt", "descTxt"})
        if (auto text = skin_->getChild<rt::TextField>(name)) text->setMouseEnabled(false);
    funMc_ = skin_->getChild<rt::DisplayObjectContainer>("funMc");
    if (auto info = skin_->getChild<rt::DisplayObjectContainer>("infoMc")) {
        info->setMouseEnabled(false);
        info->setMouseChildren(false);
        if (auto hp = info->getChild<rt::DisplayObjectContainer>("hpBar"))
            hpBar_.setup(hp->getChildByName("bar"));
        if (auto exp = info->getChild<rt::DisplayObjectContainer>("expBar"))
            expBar_.setup(exp->getChildByName("bar"));
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &LeagueAnimalDialog::onClick));
    align();
    if (showing_) show();
}

// May be called before the skin is there; it then only records the wish, and onSkin() calls it
// again. The shown_ check keeps a second call from adding the listener and the display objects
// twice.
void LeagueAnimalDialog::show() {
    showing_ = true;
    auto host = parent_.lock();
    if (!skin_ || !host || shown_) return;
    // This must run before close() below, since it also sets c, the class that close() hands to
    // PopupLayer.
    getAnimalInfo();
    if (!animalVo) {
        close();
        Message::show(msg(NOT_OPEN_MSG));
        return;
    }
    shown_ = true;
    EventManager::addEventListener(LeagueBuildingData::UPDATE_ANIMAL_INFO,
                                   rt::listener(this, &LeagueAnimalDialog::onAnimalUpdate));
    host->addChild(bg_);
    // Added after bg_, so the skin lies above the backdrop.
    host->addChild(skin_);
    touch_->start();
    getAnimalIcon();
    updateAnimalInfo();
    if (auto fun = std::dynamic_pointer_cast<rt::MovieClip>(funMc_))
        fun->gotoAndStop(animalVo->state == 0 ? 1 : 2);
    // Has to follow the frame choice above, because it writes the counts only when funMc stands on
    // frame 2.
    updateAnimalFoodAndDrug();
}

void LeagueAnimalDialog::hide() {
    // Cleared even when nothing is on the stage yet, so a skin that finishes loading later stays
    // hidden.
    showing_ = false;
    if (!shown_) return;
    shown_ = false;
    EventManager::removeEventListener(LeagueBuildingData::UPDATE_ANIMAL_INFO,
                                      rt::listener(this, &LeagueAnimalDialog::onAnimalUpdate));
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    if (bg_->parent()) bg_->parent()->removeChild(bg_.get());
    touch_->stop();
}

void LeagueAnimalDialog::align() {
    if (skin_) {
        skin_->setX(StageManager::width >> 1);
        skin_->setY(StageManager::height >> 1);
    }
    // The backdrop is drawn even without a skin, which is why the constructor creates bg_ before
    // it starts the load.
    StageCover::draw(*bg_);
}

void LeagueAnimalDialog::getAnimalInfo() {
    c = animal_.cls;
    auto found = LeagueBuildingData::animalList.find(animal_.type);
    animalVo = found == LeagueBuildingData::animalList.end() ? nullptr : found->second;
    if (!animalVo || !skin_) return;
    if (auto name = skin_->getChild<rt::TextField>("nameTxt")) name->setText(msg(animal_.nameMsg));
    if (auto desc = skin_->getChild<rt::TextField>("descTxt")) desc->setText(animalVo->text);
}

void LeagueAnimalDialog::getAnimalIcon() {
    if (role_) role_->update(animal_.portrait, "");
}

void LeagueAnimalDialog::onAnimalUpdate(const rt::Value&) {
    auto found = LeagueBuildingData::animalList.find(animal_.type);
    // If the animal is missing from the list, the dialog keeps the last data it had rather than
    // going blank.
    if (found == LeagueBuildingData::animalList.end() || !found->second) return;
    animalVo = found->second;
    updateAnimalInfo();
}

// Without a fight role both bars are empty; otherwise 50 experience at a level that needs 200
// fills a quarter of the bar. The level text is written either way.
void LeagueAnimalDialog::updateAnimalInfo() {
    if (!animalVo || !skin_) return;
    const auto& role = animalVo->fightRole;
    hpBar_.setProgress(role ? ratio(role->hp, role->maxHp) : 0);
    expBar_.setProgress(role ? ratio(role->baseRoleVO->exp, expOfLevel(*animalVo)) : 0);
    if (auto info = skin_->getChild<rt::DisplayObjectContainer>("infoMc"))
        if (auto lv = info->getChild<rt::TextField>("lvTxt"))
            lv->setText(std::to_string(animalVo->lv()) + msg(LEVEL_MSG));
}

void LeagueAnimalDialog::updateAnimalFoodAndDrug() {
    auto fun = std::dynamic_pointer_cast<rt::MovieClip>(funMc_);
    // The two labels are filled only on frame 2, the one show() picks for a non-zero state.
    if (!fun || fun->currentFrame() != 2) return;
    auto label = [&](const char* part, const std::string& text) {
        if (auto button = fun->getChild<rt::DisplayObjectContainer>(part))
            if (auto txt = button->getChild<rt::TextField>("txt")) txt->setText(text);
    };
    label("kickBtn", treatLabel(LeagueBuildingData::drugAnimalNum));
    label("cookingMc", feedLabel(LeagueBuildingData::feedAnimalNum));
}

void LeagueAnimalDialog::onClick(const rt::Value& target) {
    auto* at = target.native<rt::DisplayObject>().get();
    if (!at || !animalVo) return;
    const std::string& name = at->name();
    if (name == "closeBtn" || name == "byeBtn") {
        close();
    } else if (name == "tameBtn") {
        tame();
    } else if (name == "kickBtn") {
        treat();
    } else if (name == "cookingMc") {
        feed();
    } else if (name == "appointBtn") {
        // The animal is copied to a local first, so no member is read after close(), which may
        // release the dialog.
        auto vo = animalVo;
        close();
        LeagueAnimalLookFrame::showLookInfo(vo);
    }
}

void LeagueAnimalDialog::close() {
    PopupLayer::hide(c);
}

// The fight against the wild animal is the server's answer; whatever its
// result, the station comes back when it ends.
void LeagueAnimalDialog::tame() {
    if (animalVo->isFight == 1) return Message::show(msg(FIGHTING_MSG));
    // The type is read before close() for the same reason, and the fight-over callback captures
    // nothing of the dialog.
    const int type = animalVo->type;
    close();
    LeagueBuildingData::sendTameAnimal(type);
    ReplyWait::once(FightData::FIGHT_OVER,
                    [](const rt::Value&) { ViewManager::close(ViewManager::FIGHT_LAYER); });
}

// The order of the checks decides which message the player sees: a running fight, no treatments
// left, full health, then no medicine. An animal without a fight role is refused as if its health
// were full. The first check that fails ends the call, so nothing is sent.
void LeagueAnimalDialog::treat() {
    const auto& role = animalVo->fightRole;
    if (animalVo->isFight == 1) return Message::show(msg(FIGHTING_MSG));
    if (LeagueBuildingData::drugAnimalNum <= 0) return Message::show(msg(NO_TREAT_LEFT_MSG));
    if (!role || role->hp >= role->maxHp) return Message::show(msg(HP_FULL_MSG));
    if (ItemData::getItemNum(LeagueBuildingData::TREAT_ITEM) <= 0) return Message::show(msg(NO_MEDICINE_MSG));
    const int type = animalVo->type;
    request(TREATED_MSG, [type](std::function<void()> done) {
        LeagueBuildingData::sendTreatAnimal(type, LeagueBuildingData::TREAT_ITEM, std::move(done));
    });
}

void LeagueAnimalDialog::feed() {
    const auto& role = animalVo->fightRole;
    if (animalVo->isFight == 1) return Message::show(msg(FIGHTING_MSG));
    if (LeagueBuildingData::feedAnimalNum <= 0) return Message::show(msg(NO_FEED_LEFT_MSG));
    // At a level that needs 200, an animal with 199 can still be fed and one with 200 is refused.
    if (!role || role->baseRoleVO->exp >= expOfLevel(*animalVo)) return Message::show(msg(EXP_FULL_MSG));
    if (ItemData::getItemNum(LeagueBuildingData::FEED_ITEM) <= 0) return Message::show(msg(NO_FOOD_MSG));
    const int type = animalVo->type;
    // The type is captured by value, so the sender does not depend on animalVo, which an update
    // may replace.
    request(FED_MSG, [type](std::function<void()> done) {
        LeagueBuildingData::sendFeedAnimal(type, LeagueBuildingData::FEED_ITEM, std::move(done));
    });
}

// The reply carries no result: the success is told at once, and the reply
// only brings the new counts.
void LeagueAnimalDialog::request(int doneMsg, const std::function<void(std::function<void()>)>& send) {
    // busy_ holds a single handle, so an earlier one is ended before it is overwritten and lost.
    if (busy_) busy_();
    busy_ = BusyReply::begin(0);
    send([this, alive = lifetimeToken()] {
        // The token is tested before any member is touched, since the reply may come after the
        // dialog is destroyed.
        if (alive.expired()) return;
        if (busy_) busy_();
        // Cleared after use, so neither the destructor nor the next request ends the same handle
        // again.
        busy_ = nullptr;
        updateAnimalFoodAndDrug();
    });
    Message::show(msg(doneMsg));
}
