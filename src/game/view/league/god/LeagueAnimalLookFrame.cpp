/*
 * Runs the popup that shows one animal's record on two tabs. showLookInfo stores the record in a
 * static and asks the popup layer for this frame; the constructor then loads the skin, onSkin
 * builds both tabs and the touch recogniser, and show opens on the attributes. Taps go through
 * onClick to select, which hides both tabs and shows the chosen one. showing_ says that the popup
 * is wanted, shown_ that it is on the display list; they differ while the skin is still loading.
 */
#include "game/view/league/god/LeagueAnimalLookFrame.h"

#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/view/league/god/LeagueAnimalDialog.h"
#include "game/view/league/god/LeagueAnimalLookAttrFrame.h"
#include "game/view/league/god/LeagueAnimalLookSkillFrame.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

void LeagueAnimalLookFrame::showLookInfo(std::shared_ptr<LeagueAnimalVO> vo) {
    // Set before the popup opens, because select reads it as soon as the skin is there.
    vo_ = std::move(vo);
    PopupLayer::show(FrameClass::of<LeagueAnimalLookFrame>());
}

// The dialog has loaded the movie already, so the skin comes at once; the
// load still covers an opening without it.
LeagueAnimalLookFrame::LeagueAnimalLookFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : parent_(parent) {
    // This and bg_ must be ready before the load starts: onSkin may run inside the constructor,
    // and it draws the cover and tests showing_.
    showing_ = true;
    bg_ = std::make_shared<rt::Sprite>();
    skinLoad_ = std::make_unique<PopupSkinLoad>(LeagueAnimalDialog::skinUrl(), std::string(SKIN_CLASS),
                                                [this](auto loaded) { onSkin(loaded); });
}

LeagueAnimalLookFrame::~LeagueAnimalLookFrame() {
    skinLoad_.reset();
    if (touch_) touch_->stop();
}

void LeagueAnimalLookFrame::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    skinLoad_.reset();
    if (!loaded) return;
    skin_ = std::move(loaded);
    skin_->setName("animalLookMc");
    tabLook(attrBtn, 2);
    attr_ = std::make_shared<LeagueAnimalLookAttrFrame>(skin_->getChild<rt::DisplayObjectContainer>("attrMc"),
                                                        skin_);
    skill_ = std::make_shared<LeagueAnimalLookSkillFrame>(
        skin_->getChild<rt::DisplayObjectContainer>("skillMc"), skin_);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &LeagueAnimalLookFrame::onClick));
    align();
    // A hide during the load has cleared showing_; the skin is then kept ready but not put on the
    // stage.
    if (showing_) show();
}

void LeagueAnimalLookFrame::show() {
    showing_ = true;
    auto host = parent_.lock();
    if (!skin_ || !host) return;
    if (!shown_) {
        shown_ = true;
        host->addChild(bg_);
        host->addChild(skin_);
        touch_->start();
    }
    // Pretending that the skills were open makes select put their button back to frame 1, so a
    // popup closed on that tab reopens with only the attributes button lit.
    tab_ = skillBtn;
    select(attrBtn);
}

void LeagueAnimalLookFrame::hide() {
    showing_ = false;
    if (!shown_) return;
    shown_ = false;
    touch_->stop();
    // Both tabs exist here, since shown_ is set only once onSkin has built them with the skin.
    attr_->hide();
    skill_->hide();
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    if (bg_->parent()) bg_->parent()->removeChild(bg_.get());
}

void LeagueAnimalLookFrame::align() {
    if (skin_) {
        skin_->setX(StageManager::width >> 1);
        skin_->setY(StageManager::height >> 1);
    }
    StageCover::draw(*bg_, 0.5);
}

void LeagueAnimalLookFrame::onClick(const rt::Value& target) {
    auto* at = target.native<rt::DisplayObject>().get();
    if (!at) return;
    const std::string& name = at->name();
    if (name == "closeBtn") {
        PopupLayer::hide(FrameClass::of<LeagueAnimalLookFrame>());
    } else if (name == "attrBtn") {
        select(attrBtn);
    } else if (name == "skillBtn") {
        select(skillBtn);
    }
}

void LeagueAnimalLookFrame::select(int tab) {
    // The old button goes out before the new one lights. Tapping the open tab again sends its
    // button to frame 1 and then 2; the other order would leave it unlit.
    tabLook(tab_, 1);
    tabLook(tab, 2);
    tab_ = tab;
    attr_->hide();
    skill_->hide();
    if (!vo_) return;
    if (tab == attrBtn) {
        attr_->show(*vo_);
    } else {
        skill_->show(*vo_);
    }
}

void LeagueAnimalLookFrame::tabLook(int tab, int frame) {
    if (auto button = skin_->getChild<rt::MovieClip>(tab == attrBtn ? "attrBtn" : "skillBtn"))
        button->gotoAndStop(frame);
}
