/*
 * Draws the realm panel from RealmData, RealmTable and PlayerData and runs its one action, the
 * level step. init finds the parts and must come before show, which attaches the panel, redraws it
 * and starts the touch; without a skin the calls do nothing. A click on "lvBtn" leads through
 * onClick to onLvUp, and RealmData::UPDATE brings control back to eventUpdate. The step effect
 * runs beside this on its own frame listener and ends by itself.
 */
#include "game/view/ui/active/bagFrame/RealmFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "engine/util/NumToString.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/RealmData.h"
#include "game/data/table/RealmTable.h"
#include "game/view/ui/active/skill/SkillText.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

// The values are frame numbers of the tile clips and of the step clip, so they must match the
// skin's timelines.
enum TileFrame { AHEAD = 1, PASSED = 2, CURRENT = 3 };
enum StepFrame { STEP = 1, CONDITION = 2, TOP = 3 };

std::string font(std::string_view colour, std::string_view text) {
    return "<font color='" + std::string(colour) + "'>" + std::string(text) + "</font>";
}

// Both parts must be at their top: the top main level with a lower minor level still has steps
// left.
bool isTop() {
    return RealmData::mainLv == RealmData::TOP_MAIN_LV && RealmData::minorLv == RealmData::TOP_MINOR_LV;
}

}  // namespace

const std::shared_ptr<RealmFrame>& RealmFrame::getInstance() {
    if (!instance_) instance_ = std::make_shared<RealmFrame>();
    return instance_;
}

// The touch is stopped while the panel can still be reached. The next getInstance makes a new
// panel, which needs init again.
void RealmFrame::reset() {
    if (instance_ && instance_->touch_) instance_->touch_->stop();
    instance_.reset();
}

void RealmFrame::init(const std::shared_ptr<rt::DisplayObjectContainer>& p_skin,
                      const std::shared_ptr<rt::DisplayObjectContainer>& p_parent) {
    parent_ = p_parent;
    skin_ = p_skin ? p_skin->getChild<rt::DisplayObjectContainer>("realmMc") : nullptr;
    // A bag skin without the panel leaves the tab empty.
    if (!skin_) return;
    // Taken out of the bag skin, the panel can only appear through show, which adds it to the
    // parent.
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    mc_ = skin_->getChild<rt::MovieClip>("mc");
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &RealmFrame::onClick));
    effect_ = rt::ClassRegistry::instance().create<rt::MovieClip>(EFFECT_CLASS);
    if (effect_) {
        // Parks the effect's inner clip on its first frame until a step plays it.
        if (auto inner = effect_->getChild<rt::MovieClip>("mc")) inner->gotoAndStop(1);
    }
}

void RealmFrame::show() {
    auto parent = parent_.lock();
    // The parent is held weakly, so it may be gone by now; then nothing is shown. touch_ needs no
    // test below, as init makes it whenever skin_ is set.
    if (!skin_ || !parent) return;
    if (!skin_->parent()) parent->addChild(skin_);
    update();
    touch_->start();
}

void RealmFrame::hide() {
    if (!skin_) return;
    if (auto at = skin_->parent()) at->removeChild(skin_.get());
    if (touch_) touch_->stop();
}

void RealmFrame::update() {
    if (!skin_) return;
    const int mainLv = RealmData::mainLv;
    const int minorLv = RealmData::minorLv;
    SkillText::set(
        skin_, "lvTxt",
        minorLv == 0 ? std::string() : NumToString::oneSmall(minorLv) + LanguageConfig::getMsg(693));
    SkillText::set(skin_, "nameTxt", RealmData::getRealmName());
    for (int i = 0; i < 10; ++i) {
        auto tile = skin_->getChild<rt::MovieClip>("tile_" + std::to_string(i));
        if (!tile) continue;
        // Tiles count from 0 and main levels from 1. At mainLv 3, tiles 0 and 1 are PASSED, tile 2
        // is CURRENT and tiles 3 to 9 are AHEAD; at mainLv 0 all ten are AHEAD.
        tile->gotoAndStop(i < mainLv - 1 ? PASSED : i == mainLv - 1 ? CURRENT : AHEAD);
    }
    updateStepArea();
    SkillText::set(skin_, "attrTxt", attrText(), true);
}

void RealmFrame::updateStepArea() {
    if (!mc_) return;
    if (isTop()) {
        mc_->gotoAndStop(TOP);
        return;
    }
    auto next = RealmTable::getNext(RealmData::mainLv, RealmData::minorLv);
    // No next row and not the top: the table lacks the step, so nothing is
    // offered.
    if (!next) {
        mc_->gotoAndStop(TOP);
        return;
    }
    if (PlayerData::lv() < next->needLv) {
        // The clip moves to its frame before the text is set, so that the field is looked up on
        // the frame that shows it.
        mc_->gotoAndStop(CONDITION);
        SkillText::set(mc_, "conditionTxt",
                       font("#FF0000", LanguageConfig::getMsg(205)) +
                           font("#22FF2E", std::to_string(next->needLv) + LanguageConfig::getMsg(99999)),
                       true);
        return;
    }
    mc_->gotoAndStop(STEP);
    // Holding exactly the cost is enough: for a cost of 500, 500 points give white text and a live
    // button, 499 give red text and a disabled one.
    const bool enough = PlayerData::learn() >= next->needLearn;
    SkillText::set(mc_, "numTxt", font(enough ? "#FFFFFF" : "#FF0000", std::to_string(next->needLearn)),
                   true);
    if (auto btn = mc_->getChild<TouchBtn>("lvBtn")) btn->setDisable(!enough);
}

std::string RealmFrame::attrText() const {
    // Names and values below are paired by index, so both arrays must keep the same order and
    // length.
    const int names[] = {278, 280, 281, 282, 283};
    std::string text = font("#ffc600", LanguageConfig::getMsg(694) + ":") + "<br>";
    // Minor level 0 has no row to look up; like a missing row, it lists every bonus as +0.
    auto row = RealmData::minorLv == 0 ? nullptr : RealmTable::getVO(RealmData::mainLv, RealmData::minorLv);
    if (!row) {
        for (size_t i = 0; i < std::size(names); ++i) {
            if (i) text += "<br>";
            text += font("#ffffff", LanguageConfig::getMsg(names[i]) + " +0");
        }
        return text;
    }
    const int values[] = {row->maxHp, row->normalAtt, row->magicAtt, row->normalDef, row->magicDef};
    for (size_t i = 0; i < std::size(names); ++i) {
        text += font("#22FF2E", LanguageConfig::getMsg(names[i]) + " +" + std::to_string(values[i])) + "<br>";
    }
    return text;
}

void RealmFrame::onClick(const rt::Value& target) {
    // Climbs from the touched object to its parents, so a touch on a part inside the button still
    // counts. The climb stops at the panel, and a null target ends it at once.
    for (const rt::DisplayObject* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get();
         at = at->parent()) {
        if (at->name() == "lvBtn") return onLvUp();
    }
}

void RealmFrame::onLvUp() {
    if (auto refusal = RealmData::testLvUp()) {
        Message::show(*refusal);
        return;
    }
    auto next = RealmTable::getNext(RealmData::mainLv, RealmData::minorLv);
    SmallLoading::show(0);
    // Listening starts before lvUp is called, so an answer that came during the call would still
    // be heard.
    EventManager::addEventListener(RealmData::UPDATE, rt::listener(this, &RealmFrame::eventUpdate));
    // The next row was read before lvUp, so the cost belongs to the step being taken. With 800
    // points and a cost of 500, 300 are left before the request goes out.
    PlayerData::setLearn(PlayerData::learn() - next->needLearn);
    RealmData::lvUp();
    auto parent = parent_.lock();
    if (effect_ && parent) {
        // The effect hangs on the parent, not on the panel, so hide does not take it off;
        // onEffectFrame does.
        parent->addChild(effect_);
        if (auto inner = effect_->getChild<rt::MovieClip>("mc")) inner->gotoAndPlay(1);
        SoundManager::play(STEP_SOUND, 1, SoundManager::OTHER_CHANNEL, false, true);
        EventManager::addEventListener(rt::Event::ENTER_FRAME,
                                       rt::listener(this, &RealmFrame::onEffectFrame));
    }
}

// The effect plays once, whether or not the answer has come.
void RealmFrame::onEffectFrame(const rt::Value&) {
    auto inner = effect_ ? effect_->getChild<rt::MovieClip>("mc") : nullptr;
    // With 20 frames, frames 1 to 19 return here and frame 20 goes on to the clean-up. Without an
    // inner clip the clean-up comes on the first call.
    if (inner && inner->currentFrame() < inner->totalFrames()) return;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &RealmFrame::onEffectFrame));
    if (effect_ && effect_->parent()) effect_->parent()->removeChild(effect_.get());
    if (inner) inner->gotoAndStop(1);
}

// Each step adds this listener and its answer removes it, so updates that come outside a step do
// not redraw the panel.
void RealmFrame::eventUpdate(const rt::Value&) {
    SmallLoading::hide();
    EventManager::removeEventListener(RealmData::UPDATE, rt::listener(this, &RealmFrame::eventUpdate));
    update();
}
