/*
 * Draws one meridian and drives a step from the tap through the server's answer to the last
 * effect. rushAcu() sets done_ before it sends, and onAnswer() uses it to tell a step's answer
 * from an update that needs only a redraw. The effects then run as a chain, onPointEffect(),
 * onLayerDelay() and onBigEffect(), where the last two are for a completed layer; the chain ends
 * in finish(), which releases done_. draw() stores the levels it shows in minorLv_ and mainLv_, so
 * tips and the next step work on what is on screen.
 */
#include "game/view/ui/active/acu/AcuFrame.h"

#include <cstdlib>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/table/AcuTable.h"
#include "game/data/table/tableVO/AcuTableVO.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/HelpLight.h"
#include "game/view/ui/active/acu/AcuAttributeFrame.h"
#include "game/view/ui/active/skill/SkillText.h"
#include "game/view/ui/base/SitDownRole.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/loop/Timer.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

constexpr int MSG_NOT_OPEN = 644, MSG_POINT = 645;
constexpr std::string_view POINT_SOUND = "sound/appear.mp3";
// The main level that stands for every layer completed. It has no picture of its own, so
// drawShown() and finish() replace it with the top levels.
constexpr int TOP_DRAWN_MAIN = 8;

// A missing clip counts as finished, so the chain of effects moves on when the art lacks one and
// the busy indicator is still released.
bool atLast(const std::shared_ptr<rt::MovieClip>& clip) {
    return !clip || clip->currentFrame() >= clip->totalFrames();
}

}  // namespace

AcuFrame::AcuFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveClipFrame(parent, skinUrl(), CLASS_NAME) {
    // Called from this body and not from the base constructor, so that virtual calls made during
    // loading reach this class's overrides.
    load();
}

AcuFrame::~AcuFrame() {
    // touch_ is created in build(), so it is null if the window was never built.
    if (touch_) touch_->stop();
}

std::string AcuFrame::skinUrl() {
    return Config::ASSET_UI_URL + std::string(SKIN_FILE);
}

// Collects the parts of the skin and creates the effects, tips and helpers once. The order matters
// at the end: selectMeridian() draws, and draw() uses attr_ without a null test and detaches the
// lines of closed points, so the panel must exist and lines_ must be filled before it.
void AcuFrame::build() {
    auto& registry = rt::ClassRegistry::instance();
    const int sect = PlayerData::gangId();
    // A player without a sect from 1 to 6 is shown the first one's meridian.
    gangIndex_ = sect >= 1 && sect <= 6 ? sect : 1;
    SkillText::gotoFrame(skin_, "gangMc", gangIndex_);
    for (std::string_view name : {"gangMc", "footBtn"})
        if (auto clip = skin_->getChild<rt::MovieClip>(name)) clip->setMouseEnabled(false);
    if (auto gang = skin_->getChild<rt::DisplayObjectContainer>("gangMc"))
        if (auto btn = gang->getChild<rt::MovieClip>("btn")) btn->setMouseEnabled(false);
    commonMc_ = skin_->getChild<rt::DisplayObjectContainer>("commonMc");
    // A point answers taps as a whole, by its own name.
    for (int i = 1; i <= 9; ++i)
        if (auto p = point(i)) p->setMouseChildren(false);
    for (int i = 1; i <= 8; ++i)
        lines_[i - 1] =
            commonMc_ ? commonMc_->getChild<rt::MovieClip>("lineMc" + std::to_string(i)) : nullptr;
    effect_ = registry.create<rt::MovieClip>(EFFECT_CLASS);
    if (effect_) effect_->stop();
    bigEffect_ = registry.create<rt::MovieClip>(BIG_EFFECT_CLASS);
    // The layer effect's animation sits in its child "mc", so that child is stopped, played and
    // watched, not the outer clip.
    if (auto inner = bigEffect_ ? bigEffect_->getChild<rt::MovieClip>("mc") : nullptr) inner->stop();
    for (int i = 1; i <= 8; ++i)
        if (auto l = line(i)) l->gotoAndStop(1);
    tips_ = registry.create<rt::DisplayObjectContainer>(TIPS_CLASS);
    if (tips_) {
        tips_->setMouseEnabled(false);
        tips_->setMouseChildren(false);
        SkillText::set(tips_, "stateTxt", LanguageConfig::getMsg(MSG_NOT_OPEN));
    }
    ring_ = PublicAsset::addSelected();
    if (auto interactive = std::dynamic_pointer_cast<rt::InteractiveObject>(ring_))
        interactive->setMouseEnabled(false);
    if (auto help = skin_->getChild<rt::DisplayObjectContainer>("helpBtn")) help->setMouseChildren(false);
    attr_ = std::make_shared<AcuAttributeFrame>(skin_);
    sitDown_ = std::make_shared<SitDownRole>(commonMc_);
    sitDown_->setPoint(0, 0);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &AcuFrame::onClick));
    currentBtn_ = nullptr;
    selectMeridian(false);
}

std::shared_ptr<rt::MovieClip> AcuFrame::point(int i) const {
    return commonMc_ ? commonMc_->getChild<rt::MovieClip>("xuewei" + std::to_string(i)) : nullptr;
}

// The lines are held here: a line detached from the art is found again.
std::shared_ptr<rt::MovieClip> AcuFrame::line(int i) const {
    return i >= 1 && i <= 8 ? lines_[i - 1] : nullptr;
}

// Adds the three update listeners that closed() removes again; the two lists must match. The
// redraw also starts the open points again, which closed() had stopped.
void AcuFrame::opened(rt::DisplayObjectContainer& host) {
    EventManager::addEventListener(GANG_UPDATE, rt::listener(this, &AcuFrame::onAnswer));
    EventManager::addEventListener(FOOT_UPDATE, rt::listener(this, &AcuFrame::onAnswer));
    EventManager::addEventListener(LEARN_UPDATE, rt::listener(this, &AcuFrame::onLearn));
    host.addChild(skin_);
    touch_->start();
    bool unseen = true;
    HelpLight::placeOnce(CLASS_NAME, *skin_, unseen, lightMc_);
    drawShown();
    sitDown_->setup(PlayerData::styleId());
}

void AcuFrame::closed() {
    removeLight();
    EventManager::removeEventListener(GANG_UPDATE, rt::listener(this, &AcuFrame::onAnswer));
    EventManager::removeEventListener(FOOT_UPDATE, rt::listener(this, &AcuFrame::onAnswer));
    EventManager::removeEventListener(LEARN_UPDATE, rt::listener(this, &AcuFrame::onLearn));
    touch_->stop();
    SkillText::detach(skin_);
    hideTips();
    SkillText::detach(effect_);
    if (effect_) effect_->stop();
    SkillText::detach(bigEffect_);
    for (int i = 1; i <= 9; ++i)
        if (auto p = point(i)) p->stop();
    sitDown_->hide();
}

// Switches to one meridian, reading its levels afresh from AcuData. onAnswer() also calls it for
// the meridian already shown, as a plain refresh.
void AcuFrame::selectMeridian(bool foot) {
    // The old button is reset before the new one is lit, so choosing the same button twice still
    // leaves it on frame 2.
    if (currentBtn_) currentBtn_->gotoAndStop(1);
    auto gang = skin_->getChild<rt::DisplayObjectContainer>("gangMc");
    currentBtn_ = foot   ? skin_->getChild<rt::MovieClip>("footBtn")
                  : gang ? gang->getChild<rt::MovieClip>("btn")
                         : nullptr;
    if (currentBtn_) currentBtn_->gotoAndStop(2);
    type_ = foot ? 2 : 1;
    minorLv_ = foot ? AcuData::footMinorLv : AcuData::gangMinorLv;
    mainLv_ = foot ? AcuData::footMainLv : AcuData::gangMainLv;
    drawShown();
}

// One past the top layer is drawn as the top layer full.
void AcuFrame::drawShown() {
    // draw() overwrites mainLv_ with the top layer, so a later call takes the other branch and
    // still gives the same picture.
    if (mainLv_ == TOP_DRAWN_MAIN) {
        draw(AcuData::TOP_MINOR_LV, AcuData::TOP_MAIN_LV);
    } else {
        draw(minorLv_, mainLv_);
    }
}

void AcuFrame::draw(int n, int m) {
    minorLv_ = n;
    mainLv_ = m;
    for (int i = 1; i <= 9; ++i) {
        auto p = point(i);
        auto l = i >= 2 ? line(i - 1) : nullptr;
        const bool open = n != 0 && i <= n;
        if (p) {
            if (open) {
                p->setFilters({});
                p->play();
            } else {
                p->stop();
                p->setFilters({UiConfig::DISABLE_CMF});
            }
        }
        if (!l) continue;
        if (open) {
            // An earlier draw may have detached the line, so it is put back before it is shown.
            if (commonMc_ && !l->parent()) commonMc_->addChild(l);
            l->gotoAndStop(l->totalFrames());
        } else {
            l->stop();
            SkillText::detach(l);
        }
    }
    SkillText::set(skin_, "learnTxt", UiConfig::setMoney(PlayerData::learn()));
    // The index picks the names, the type picks the table: 7 and 2 for the foot meridian, 1 to 6
    // and 1 for a sect's.
    attr_->update(n, m, type_ == 2 ? FOOT_INDEX : gangIndex_, type_);
}

void AcuFrame::onLearn(const rt::Value&) {
    SkillText::set(skin_, "learnTxt", UiConfig::setMoney(PlayerData::learn()));
}

void AcuFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string& name = object->name();
    if (name == "closeBtn") {
        EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
    } else if (name == "btn") {
        selectMeridian(false);
        hideTips();
    } else if (name == "footBtn") {
        selectMeridian(true);
        hideTips();
    } else if (name == "rushAcuBtn") {
        hideTips();
        rushAcu();
    } else if (name == "helpBtn") {
        // The tips stay up behind the help, unlike with the other buttons, which take them down.
        showHelp();
    } else if (name.rfind("xuewei", 0) == 0 && name.size() == 7 && name[6] >= '1' && name[6] <= '9') {
        showTips(name[6] - '0');
    } else {
        hideTips();
    }
}

// Copies the position unchanged, which is right only because the points are children of commonMc_
// too.
void AcuFrame::attach(const std::shared_ptr<rt::DisplayObject>& part,
                      const std::shared_ptr<rt::DisplayObject>& at) {
    if (!part || !at || !commonMc_) return;
    part->setX(at->x());
    part->setY(at->y());
    commonMc_->addChild(part);
}

void AcuFrame::showTips(int p) {
    auto at = point(p);
    if (!at || !tips_) return;
    attach(ring_, at);
    // The ring is drawn from its corner; the point from its centre.
    if (ring_) {
        // A point at x 100 and a ring 40 wide put the ring at 80. This replaces the position that
        // attach() has just set.
        ring_->setX(at->x() - ring_->width() / 2);
        ring_->setY(at->y() - ring_->height() / 2);
    }
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(ring_)) clip->play();
    // The tips hang on skin_, not on commonMc_, so the container's offset is added: a point at 100
    // in a container at 30 gives 130.
    tips_->setX(at->x() + (commonMc_ ? commonMc_->x() : 0));
    tips_->setY(at->y() + (commonMc_ ? commonMc_->y() : 0));
    skin_->addChild(tips_);
    const int index = attr_->index;
    // An index outside 1 to 9 falls back to list 1, as entry 0 is empty and names[p - 1] would
    // read past its end.
    const auto& names = AcuAttributeFrame::allArr[index >= 1 && index <= 9 ? index : 1];
    SkillText::set(tips_, "nameTxt",
                   LanguageConfig::getMsg(names[p - 1]) + LanguageConfig::getMsg(MSG_POINT));
    // The "not open" text shows only for closed points: with minorLv_ 4 it is hidden on point 4
    // and visible on point 5.
    if (auto state = tips_->getChildByName("stateTxt")) state->setVisible(minorLv_ < p);
    SkillText::set(tips_, "valueTxt",
                   LanguageConfig::getMsg(AcuAttributeFrame::attributeName(p)) + " +" +
                       std::to_string(attr_->gainOf(p)));
}

void AcuFrame::hideTips() {
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(ring_)) clip->stop();
    SkillText::detach(ring_);
    SkillText::detach(tips_);
}

// The model's check comes first, so a refused step costs nothing and sends nothing. After it the
// cost of the shown layer is taken from the local learn points without waiting for the answer: 500
// points and a cost of 120 leave 380.
void AcuFrame::rushAcu() {
    if (auto refusal = AcuData::getRushAcuInfo(type_, mainLv_, minorLv_)) {
        Message::show(*refusal);
        return;
    }
    auto cur = AcuTable::getVO(type_, mainLv_);
    PlayerData::setLearn(PlayerData::learn() - (cur ? cur->needLearn : 0));
    if (auto area = skin_->getChild<rt::MovieClip>("rushAcuMc"); area && area->currentFrame() == 1)
        if (auto btn = area->getChild<TouchBtn>("rushAcuBtn")) btn->setDisable(true);
    // The indicator's veil holds every tap from here to the last effect; the
    // wait ends with a message should no answer come.
    done_ = BusyReply::begin(0);
    if (type_ == 2) {
        AcuData::footLvUp();
    } else {
        AcuData::gangUp();
    }
}

void AcuFrame::onAnswer(const rt::Value&) {
    // No step is waiting, so the levels changed for another reason and the shown meridian is just
    // drawn again.
    if (!done_) {
        selectMeridian(type_ == 2);
        return;
    }
    const int n = type_ == 2 ? AcuData::footMinorLv : AcuData::gangMinorLv;
    answerMain_ = type_ == 2 ? AcuData::footMainLv : AcuData::gangMainLv;
    // Minor level 0 means that the ninth point was opened and the layer moved on, so the effect
    // belongs on point 9.
    const int effectPoint = n >= 1 ? n : 9;
    // The line into the point opened: into point n, or into point 9 when
    // the answer is the next layer's first.
    if (auto l = line(n >= 2 ? n - 1 : n == 0 ? 8 : 0)) {
        if (commonMc_ && !l->parent()) commonMc_->addChild(l);
        l->gotoAndPlay(1);
    }
    attach(effect_, point(effectPoint));
    if (effect_) effect_->gotoAndPlay(1);
    SoundManager::play(POINT_SOUND, 1, SoundManager::OTHER_CHANNEL, false, true);
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &AcuFrame::onPointEffect));
}

// Runs on each frame until the point's effect is over, then removes itself so that the next stage
// starts only once.
void AcuFrame::onPointEffect(const rt::Value&) {
    if (!atLast(effect_)) return;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &AcuFrame::onPointEffect));
    SkillText::detach(effect_);
    if (effect_) effect_->stop();
    const int n = type_ == 2 ? AcuData::footMinorLv : AcuData::gangMinorLv;
    if (n >= 1) return finish(n, answerMain_);
    // The completed layer shows full for a moment before the layer effect.
    if (auto p = point(9)) {
        p->setFilters({});
        p->play();
    }
    // The answer already names the new layer, so the completed one is one lower: an answer of
    // layer 3, point 0 shows layer 2 with nine points.
    draw(9, answerMain_ - 1);
    // Held in a member because the timer has to outlive this call; it fires once.
    layerTimer_ = std::make_unique<rt::Timer>(LAYER_DELAY_MS, 1);
    layerTimer_->addEventListener(rt::Timer::TIMER, rt::listener(this, [this] { onLayerDelay(); }));
    layerTimer_->start();
}

void AcuFrame::onLayerDelay() {
    // Without the layer effect there is no end to wait for, so the step is finished here and the
    // indicator does not stay up.
    if (!bigEffect_) return finish(0, answerMain_);
    skin_->addChild(bigEffect_);
    if (auto inner = bigEffect_->getChild<rt::MovieClip>("mc")) inner->gotoAndPlay(1);
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &AcuFrame::onBigEffect));
}

void AcuFrame::onBigEffect(const rt::Value&) {
    auto inner = bigEffect_ ? bigEffect_->getChild<rt::MovieClip>("mc") : nullptr;
    if (!atLast(inner)) return;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &AcuFrame::onBigEffect));
    if (inner) inner->stop();
    SkillText::detach(bigEffect_);
    finish(0, answerMain_);
}

// The common end of each chain of effects. done_ is called and then cleared, so isStepping() turns
// false and later updates are plain redraws. An answer of main level 8 is drawn as the top layer
// full, any other as it came.
void AcuFrame::finish(int n, int m) {
    if (done_) done_();
    done_ = nullptr;
    if (m == TOP_DRAWN_MAIN) {
        draw(AcuData::TOP_MINOR_LV, AcuData::TOP_MAIN_LV);
    } else {
        draw(n, m);
    }
    attr_->reevaluateButton();
}

void AcuFrame::showHelp() {
    // The cast gives null if the popup is of another type, and then no page is chosen.
    if (auto help = std::dynamic_pointer_cast<UiHelpFrame>(PopupLayer::show(FrameClass::of<UiHelpFrame>())))
        help->update(type_ == 2 ? HELP_FOOT : HELP_GANG);
    // Once the help has been asked for, its highlight is no longer needed.
    removeLight();
    if (auto btn = skin_->getChild<rt::MovieClip>("helpBtn")) btn->gotoAndPlay(1);
}

void AcuFrame::removeLight() {
    if (!lightMc_) return;
    // Stopped before it is detached, so that it does not go on playing off screen.
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(lightMc_)) clip->stop();
    SkillText::detach(lightMc_);
}
