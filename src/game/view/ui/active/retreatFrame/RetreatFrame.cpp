/*
 * Connects the book list and the study panel and routes the window's taps. build() creates both
 * parts and the tap recogniser, which opened() and closed() then use without checking, so it has
 * to run first. Book changes arrive as NO_USE_UPDATE and redraw list and panel, while a tap on a
 * book arrives as DESC_UPDATE and redraws the panel alone.
 */
#include "game/view/ui/active/retreatFrame/RetreatFrame.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "game/Config.h"
#include "game/data/player/SkillStyleData.h"
#include "game/data/vo/SkillVO.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/HelpLight.h"
#include "game/view/ui/active/retreatFrame/DescFrame.h"
#include "game/view/ui/active/retreatFrame/SkillFrame.h"
#include "game/view/ui/active/retreatFrame/SkillIcon.h"
#include "game/view/ui/active/skill/SkillText.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

RetreatFrame::RetreatFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveClipFrame(parent, skinUrl(), CLASS_NAME) {
    load();
}

RetreatFrame::~RetreatFrame() {
    // The recogniser exists only after build(), so a window destroyed before that has none to
    // stop.
    if (touch_) touch_->stop();
}

std::string RetreatFrame::skinUrl() {
    return Config::ASSET_UI_URL + std::string(SKIN_FILE);
}

void RetreatFrame::build() {
    if (auto tag = skin_->getChild<rt::MovieClip>("tagBtn")) {
        tag->gotoAndStop(2);
        tag->setMouseEnabled(false);
        tag->setMouseChildren(false);
    }
    // Makes a tap anywhere on the button report "helpBtn", the name onClick() compares.
    if (auto help = skin_->getChild<rt::DisplayObjectContainer>("helpBtn")) help->setMouseChildren(false);
    list_ = std::make_shared<retreat::SkillFrame>(skin_->getChild<rt::DisplayObjectContainer>("skillListMc"));
    // The window's skin is passed as the parent so that the panel can take itself off and put
    // itself back.
    desc_ =
        std::make_shared<retreat::DescFrame>(skin_->getChild<rt::DisplayObjectContainer>("descMc"), skin_);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &RetreatFrame::onClick));
}

void RetreatFrame::opened(rt::DisplayObjectContainer& host) {
    // Listening lasts only while the window is open. Changes made while it is closed are caught up
    // by the update() call at the end.
    EventManager::addEventListener(SkillStyleData::NO_USE_UPDATE, rt::listener(this, &RetreatFrame::update));
    EventManager::addEventListener(DESC_UPDATE, rt::listener(this, &RetreatFrame::onDesc));
    host.addChild(skin_);
    touch_->start();
    HelpLight::placeOnce(CLASS_NAME, *skin_, isLight, lightMc_);
    list_->show();
    update();
}

void RetreatFrame::update(const rt::Value&) {
    // The list goes first because it may move or drop the selection, which the next line reads.
    // With no selection the panel receives null and leaves the window.
    list_->updateFrame();
    desc_->update(list_->currentSelectSkillIcon ? list_->currentSelectSkillIcon->skillVO : nullptr);
}

void RetreatFrame::onDesc(const rt::Value& vo) {
    desc_->update(vo.native<SkillVO>());
}

void RetreatFrame::closed() {
    removeLight();
    // Each pair must match the one added in opened(), or the closed window would go on redrawing.
    EventManager::removeEventListener(SkillStyleData::NO_USE_UPDATE,
                                      rt::listener(this, &RetreatFrame::update));
    EventManager::removeEventListener(DESC_UPDATE, rt::listener(this, &RetreatFrame::onDesc));
    SkillText::detach(skin_);
    touch_->stop();
    // The list clears its pages but keeps currentSelectSkillIcon, so the next update() marks the
    // same icon again.
    list_->hide();
}

void RetreatFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    // Dispatch is by name, and other names are ignored here. Taps on book icons are handled by the
    // list's own recogniser.
    const std::string& name = object->name();
    if (name == "closeBtn") {
        EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
    } else if (name == "studyBtn") {
        desc_->study();
    } else if (name == "rateBtn") {
        desc_->addRate();
    } else if (name == "helpBtn") {
        if (auto help =
                std::dynamic_pointer_cast<UiHelpFrame>(PopupLayer::show(FrameClass::of<UiHelpFrame>())))
            help->update(HELP);
        if (auto btn = skin_->getChild<rt::MovieClip>("helpBtn")) btn->gotoAndPlay(1);
        removeLight();
    }
}

void RetreatFrame::removeLight() {
    // Null until a light has been placed. The pointer is kept after detaching, so both the help
    // button and closed() may call this.
    if (!lightMc_) return;
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(lightMc_)) clip->stop();
    SkillText::detach(lightMc_);
}
