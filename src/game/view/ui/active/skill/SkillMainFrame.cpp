/*
 * Runs the skill window: a row of tab buttons over three child frames, of which currentFrame is
 * the one shown. build() prepares the parts once, and opened() and closed() then bracket each
 * showing, adding and removing the same listeners. A click is told apart by the target's name and
 * goes to selectTab(), to the close event or to the help popup. The passive and inner-power tabs
 * share listFrame_, which is told the kind of record to show.
 */
#include "game/view/ui/active/skill/SkillMainFrame.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "game/Config.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/HelpLight.h"
#include "game/view/ui/active/skill/SkillListFrame.h"
#include "game/view/ui/active/skill/SkillText.h"
#include "game/view/ui/active/skill/setFrame/SkillSetFrame.h"
#include "game/view/ui/active/skill/skillStyle/SkillStyleFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

SkillMainFrame::SkillMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveClipFrame(parent, skinUrl(), CLASS_NAME) {
    load();
}

SkillMainFrame::~SkillMainFrame() {
    // touch_ is made in build(), so it is still null if the window goes before that.
    if (touch_) touch_->stop();
}

std::string SkillMainFrame::skinUrl() {
    return Config::ASSET_UI_URL + std::string(SKIN_FILE);
}

void SkillMainFrame::build() {
    skin_->setMouseEnabled(false);
    for (const auto& [fun, entry] : OPEN_FUN_LIST) {
        auto btn = skin_->getChild<rt::MovieClip>(entry.first);
        if (!btn) continue;
        btn->gotoAndStop(1);
        // Only the inner button of the same name takes taps, and only while
        // the tab is not the current one.
        btn->setMouseEnabled(false);
        btnNameToBtnList[entry.first] = btn;
    }
    // Taken before the first funOpenUpdate(), which passes this x on as the starting point for the
    // row of tab buttons.
    if (auto style = btnNameToBtnList["styleBtn"]) btnInitX = style->x();
    if (auto help = skin_->getChild<rt::DisplayObjectContainer>("helpBtn")) help->setMouseChildren(false);
    setCurrentBtn(btnNameToBtnList["styleBtn"]);
    styleFrame_ =
        std::make_shared<SkillStyleFrame>(skin_->getChild<rt::DisplayObjectContainer>("styleMc"), skin_);
    listFrame_ =
        std::make_shared<SkillListFrame>(skin_->getChild<rt::DisplayObjectContainer>("byAndMagicMc"), skin_);
    setFrame_ = std::make_shared<SkillSetFrame>(skin_->getChild<rt::DisplayObjectContainer>("setMc"), skin_);
    // The list and set frames start hidden, leaving the style frame to match the button selected
    // above.
    listFrame_->hide();
    setFrame_->hide();
    currentFrame = styleFrame_;
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &SkillMainFrame::onClick));
}

void SkillMainFrame::opened(rt::DisplayObjectContainer& host) {
    EventManager::addEventListener(FunOpenData::OPEN, rt::listener(this, &SkillMainFrame::funOpenUpdate));
    // Called once directly, because functions opened while the window was closed raised their
    // event with nobody here listening.
    funOpenUpdate();
    host.addChild(skin_);
    setCurrentBtn(btnNameToBtnList["styleBtn"]);
    // closed() hides the current frame but does not reset currentFrame, so a window closed on
    // another tab arrives here with that one still current. Each opening starts on the style tab.
    if (currentFrame && currentFrame != styleFrame_) currentFrame->hide();
    currentFrame = styleFrame_;
    styleFrame_->show();
    touch_->start();
    EventManager::addEventListener(SHOW_OR_HIDE_BG_BITMAP, rt::listener(this, &SkillMainFrame::showOrHideBg));
    EventManager::dispatchEvent(ActiveLayer::OPEN_OVER, MY_ID);
    HelpLight::placeOnce(CLASS_NAME, *skin_, isLight, lightMc_);
}

// Undoes opened(). The listeners have to go, or events would still reach a closed window; the skin
// is only detached and is used again at the next opening.
void SkillMainFrame::closed() {
    removeLight();
    EventManager::removeEventListener(FunOpenData::OPEN, rt::listener(this, &SkillMainFrame::funOpenUpdate));
    SkillText::detach(skin_);
    if (currentFrame) currentFrame->hide();
    touch_->stop();
    EventManager::removeEventListener(SHOW_OR_HIDE_BG_BITMAP,
                                      rt::listener(this, &SkillMainFrame::showOrHideBg));
}

void SkillMainFrame::funOpenUpdate(const rt::Value&) {
    UiUtil::funOpenUpdateForHide(btnInitX, btnInterval, OPEN_FUN_LIST, skin_);
}

void SkillMainFrame::setCurrentBtn(const std::shared_ptr<rt::MovieClip>& btn) {
    // The old button is restored before the new one is set, so choosing the same button twice
    // still ends with it on frame 2 and closed to taps. A null button leaves no tab current.
    if (currentBtn) {
        currentBtn->gotoAndStop(1);
        currentBtn->setMouseChildren(true);
    }
    currentBtn = btn;
    if (!currentBtn) return;
    currentBtn->gotoAndStop(2);
    currentBtn->setMouseChildren(false);
}

std::string SkillMainFrame::currentTab() const {
    return currentBtn ? currentBtn->name() : std::string();
}

void SkillMainFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string& name = object->name();
    // Tab names are tested through the map, so a tab whose clip was absent in build() is not found
    // by its own name unless an entry was made elsewhere.
    if (btnNameToBtnList.count(name)) {
        selectTab(name);
    } else if (name == "closeBtn") {
        EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
    } else if (name == "helpBtn") {
        showHelpFrame();
    }
}

void SkillMainFrame::selectTab(const std::string& name) {
    setCurrentBtn(btnNameToBtnList[name]);
    // Hiding comes before showing because the old and new frame can be the same object: going from
    // "byBtn" to the inner-power tab hides listFrame_ and shows it again with other records.
    if (currentFrame) currentFrame->hide();
    if (name == "styleBtn") {
        currentFrame = styleFrame_;
    } else if (name == "setBtn") {
        currentFrame = setFrame_;
    } else {
        currentFrame = listFrame_;
        listFrame_->gotoClassData(name == "byBtn" ? SkillListFrame::BY_SKILL : SkillListFrame::MAGIC_SKILL);
    }
    currentFrame->show();
}

void SkillMainFrame::showOrHideBg(const rt::Value& hideBg) {
    if (!touch_) return;
    // A true value stops this window's touch and a false one starts it again; the children's
    // touches are not changed here.
    if (hideBg.toBool()) {
        touch_->stop();
    } else {
        touch_->start();
    }
}

// The passive and inner-power tabs name no help row: the popup keeps the
// row it showed last.
void SkillMainFrame::showHelpFrame() {
    auto help = std::dynamic_pointer_cast<UiHelpFrame>(PopupLayer::show(FrameClass::of<UiHelpFrame>()));
    const std::string tab = currentTab();
    // The help row follows the current tab, and the cast gives null if the popup is not a
    // UiHelpFrame, in which case no row is set.
    if (help && tab == "styleBtn") help->update(HELP_STYLE);
    if (help && tab == "setBtn") help->update(HELP_SET);
    if (auto btn = skin_->getChild<rt::MovieClip>("helpBtn")) btn->gotoAndPlay(1);
    removeLight();
}

void SkillMainFrame::removeLight() {
    // The light may never have been placed. Stopping the clip before detaching it keeps it from
    // playing on unseen, since lightMc_ still holds it.
    if (!lightMc_) return;
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(lightMc_)) clip->stop();
    SkillText::detach(lightMc_);
}
