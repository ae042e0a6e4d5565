/*
 * Holds the look popup together: a veil, three tab buttons and three pages of which one is
 * attached at a time. The constructor takes the pages out of the skin, hands each to its own frame
 * object and ends by showing the popup itself. Taps arrive in onClick, which closes the popup
 * through PopupLayer or calls selectTab to change the page. The role is read from LookData, so it
 * has to be there before showLookInfo is called.
 */
#include "game/view/ui/popup/look/LookMainFrame.h"

#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/data/look/LookData.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/look/LookAttrFrame.h"
#include "game/view/ui/popup/look/LookEquFrame.h"
#include "game/view/ui/popup/look/LookSkillFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

namespace {

// The order fixes the tab numbers: index 0 is tab 1, the equipment page, and index 2 is tab 3, the
// skill page.
constexpr std::string_view TABS[] = {"equBtn", "attrBtn", "skillBtn"};

}  // namespace

LookMainFrame::LookMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
    skin_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(PublicAsset::lookMc());
    if (!skin_) return;
    veil_ = std::make_shared<rt::Sprite>();
    // At index 0 the veil lies behind everything else in the skin.
    skin_->addChildAt(veil_, 0);
    for (std::string_view name : TABS)
        if (auto tab = skin_->getChild<rt::MovieClip>(name)) tab->setMouseChildren(false);
    if (auto close = skin_->getChild<rt::DisplayObjectContainer>("closeBtn")) close->setMouseChildren(false);
    // Detaches a page but keeps it alive through the returned pointer; its frame object attaches
    // it again when its tab is chosen. A missing page gives null.
    auto part = [&](std::string_view name) {
        auto found = skin_->getChild<rt::DisplayObjectContainer>(name);
        if (found) skin_->removeChild(found.get());
        return found;
    };
    equFrame_ = std::make_shared<LookEquFrame>(part("equMc"), skin_);
    attrFrame_ = std::make_shared<LookAttrFrame>(part("attrMc"), skin_);
    skillFrame_ = std::make_shared<LookSkillFrame>(part("skillMc"), skin_);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &LookMainFrame::onClick));
    // Draws the veil and centres the skin before the popup is first seen.
    align();
    show();
}

LookMainFrame::~LookMainFrame() {
    if (touch_) touch_->stop();
}

void LookMainFrame::showLookInfo() {
    // Without a role the pages would have nothing to draw, so the popup does not open.
    if (!LookData::fightRoleVO) return;
    PopupLayer::show(FrameClass::of<LookMainFrame>());
}

void LookMainFrame::show() {
    if (!skin_) return;
    touch_->start();
    if (auto parent = parent_.lock()) parent->addChild(skin_);
    // Each opening starts on the first tab, whichever was open before.
    tab_ = 0;
    selectTab(1);
}

void LookMainFrame::hide() {
    if (!skin_) return;
    touch_->stop();
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    // The equipment page has touch handling and a figure of its own to stop; the other pages just
    // leave the screen with the skin.
    equFrame_->hide();
}

// The veil reaches 2 pixels past every edge, so no seam shows at a scale.
void LookMainFrame::align() {
    if (!skin_) return;
    const int x = StageManager::width >> 1, y = StageManager::height >> 1;
    skin_->setX(x);
    skin_->setY(y);
    auto& g = veil_->graphics();
    g.clear();
    g.beginFill(0x000000, VEIL_ALPHA);
    // The skin's origin is the stage centre, so the rectangle starts at minus half the size. At a
    // width of 1000 it runs from -502 to 502.
    g.drawRect(-x - 2, -y - 2, StageManager::width + 4, StageManager::height + 4);
    g.endFill();
}

void LookMainFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string& name = object->name();
    if (name == "closeBtn") {
        PopupLayer::hide(FrameClass::of<LookMainFrame>());
        return;
    }
    // A tap on the tab already open is not filtered out: it hides the page and shows it again,
    // which redraws it.
    for (int i = 0; i < 3; ++i)
        if (name == TABS[i]) selectTab(i + 1);
}

void LookMainFrame::selectTab(int tab) {
    for (int i = 0; i < 3; ++i)
        if (auto clip = skin_->getChild<rt::MovieClip>(TABS[i])) clip->gotoAndStop(i + 1 == tab ? 2 : 1);
    tab_ = tab;
    // All three are hidden before one is shown, so two pages are never attached together,
    // whichever was open before.
    equFrame_->hide();
    attrFrame_->hide();
    skillFrame_->hide();
    if (tab == 1) equFrame_->show();
    if (tab == 2) attrFrame_->show();
    if (tab == 3) skillFrame_->show();
}
