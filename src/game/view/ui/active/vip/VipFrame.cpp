/*
 * Switches the VIP window between its info, pay and pay-back pages and routes the window's taps.
 * build creates the pages, with at most one of the two pay pages, chosen by what the platform
 * reports. After that switchTo does each change of page: tab_ holds the chosen tab, page_ the page
 * to hide next. Both outlast closed, so opened can restore the last page, and a pay page asked for
 * before the skin exists waits in pendingPay_.
 */
#include "game/view/ui/active/vip/VipFrame.h"

#include "engine/event/EventManager.h"
#include "engine/platform/PlatformManager.h"
#include "engine/touch/Touch.h"
#include "game/Config.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/HelpLight.h"
#include "game/view/ui/active/vip/OfficialRechargeFrame.h"
#include "game/view/ui/active/vip/PayBackFrame.h"
#include "game/view/ui/active/vip/RechargeFrame.h"
#include "game/view/ui/active/vip/VipInfoFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"
#include "runtime/display/MovieClip.h"

namespace {

// Each name serves both as the tab's child name in the skin and as the key of its page, so tab_
// and page_ in the header must start with these same spellings.
constexpr const char* MY_TAB = "myTagBtn";
constexpr const char* PAY_TAB = "payTagBtn";
constexpr const char* BACK_TAB = "backBtn";

}  // namespace

std::string VipFrame::skinUrl() {
    return Config::ASSET_UI_URL + "vip.skn";
}

void VipFrame::gotoRechargeFrame(int mode) {
    EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<VipFrame>());
    // The open event has to come first, as it is what makes this window the childFrame. Its skin
    // may not be there yet, in which case gotoPage keeps the request for opened.
    if (auto vip = std::dynamic_pointer_cast<VipFrame>(ActiveLayer::childFrame)) vip->gotoPage(mode);
}

void VipFrame::gotoPayBackFrame() {
    EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<VipFrame>());
    if (auto vip = std::dynamic_pointer_cast<VipFrame>(ActiveLayer::childFrame)) vip->gotoBackPage();
}

void VipFrame::placeUnderHelp(rt::DisplayObjectContainer& host,
                              const std::shared_ptr<rt::DisplayObject>& page) {
    auto help = host.getChildByName("helpBtn");
    // The page takes the button's index and pushes the button up: with help at 3, the page lands
    // at 3 and help moves to 4.
    if (help && help->parent() == &host)
        host.addChildAt(page, host.getChildIndex(help.get()));
    else
        host.addChild(page);
}

VipFrame::VipFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveSkinFrame(parent, skinUrl(), SKIN_CLASS) {
    load();
}

VipFrame::~VipFrame() {
    if (touch_) touch_->stop();
}

void VipFrame::build() {
    skin_->setName("vipMc");
    auto infoSkin = skin_->getChild<rt::DisplayObjectContainer>("infoMc");
    // Kept as a member because the info skin is taken off the window at the end of build, and
    // switchTo needs it to put it back.
    infoMc_ = infoSkin;
    info_ = std::make_shared<VipInfoFrame>(infoSkin, skin_);
    // A channel that pays inside its own screen leaves nothing to pick; one
    // that does not pick the way of paying either gets the card page.
    const auto& platform = PlatformManager::platform;
    if (platform && !platform->isWithinPay()) {
        if (platform->isPaySelect())
            pay_ = std::make_shared<RechargeFrame>(skin_);
        else
            cardPay_ = std::make_shared<OfficialRechargeFrame>(skin_);
    }
    // Without a pay page its tab goes, and the pay-back tab takes its place.
    if (auto payTab = skin_->getChildByName(PAY_TAB)) {
        payTab->setVisible(hasPayPage());
        auto backTab = skin_->getChildByName(BACK_TAB);
        if (!hasPayPage() && backTab) backTab->setX(payTab->x());
    }
    payBack_ = std::make_shared<PayBackFrame>(skin_);
    if (payBack_->skin) {
        payBack_->skin->setX(PAGE_X);
        payBack_->skin->setY(PAGE_Y);
    }
    for (auto* page : {pay_ ? pay_->skin.get() : nullptr, cardPay_ ? cardPay_->skin.get() : nullptr}) {
        if (!page) continue;
        page->setX(PAGE_X);
        page->setY(PAGE_Y);
    }
    if (infoMc_ && infoMc_->parent()) infoMc_->parent()->removeChild(infoMc_.get());
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &VipFrame::onClick));
}

void VipFrame::opened(rt::DisplayObjectContainer& host) {
    host.addChild(skin_);
    touch_->start();
    // A waiting request wins over the last tab, but only if there is a pay page. Otherwise the
    // last tab is switched to again, which is needed even though tab_ does not change, since
    // closed hid its page.
    if (pendingPay_ && hasPayPage())
        switchTo(PAY_TAB);
    else
        switchTo(tab_);
    pendingPay_ = false;
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn"))
        HelpLight::showOnce(SKIN_CLASS, *helpBtn);
}

void VipFrame::forget() {
    pendingPay_ = false;
}

void VipFrame::closed() {
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    touch_->stop();
    info_->hide();
    if (pay_) pay_->hide();
    if (cardPay_) cardPay_->hide();
    payBack_->hide();
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn")) HelpLight::remove(*helpBtn);
}

void VipFrame::gotoPage(int mode) {
    // Stored before the skin is checked, so a request that has to wait still finds its mode when
    // opened shows the page.
    rechargeMode = mode;
    if (!skin_) {
        pendingPay_ = true;
        return;
    }
    if (!hasPayPage()) return;
    // The card page reads the mode as it shows; shown already, it redraws.
    if (tab_ != PAY_TAB)
        switchTo(PAY_TAB);
    else if (cardPay_ && cardPay_->rechargeMode != mode)
        showPayPage();
}

void VipFrame::gotoBackPage() {
    // Before the skin exists nothing is remembered, unlike in gotoPage; a new window starts on
    // this tab anyway.
    if (skin_ && tab_ != BACK_TAB) switchTo(BACK_TAB);
}

void VipFrame::hidePage(const std::string& page) {
    if (page == MY_TAB) {
        info_->hide();
    } else if (page == PAY_TAB) {
        if (pay_) pay_->hide();
        if (cardPay_) cardPay_->hide();
    } else {
        // Any name other than the first two counts as the pay-back page.
        payBack_->hide();
    }
}

void VipFrame::switchTo(const std::string& tab) {
    if (tab == PAY_TAB && !hasPayPage()) return;
    // The old tab is reset before the new one is lit. At a reopening both are the same clip, and
    // the other order would leave the current tab unlit.
    if (auto old = skin_->getChild<rt::MovieClip>(tab_)) old->gotoAndStop(1);
    if (auto chosen = skin_->getChild<rt::MovieClip>(tab)) chosen->gotoAndStop(2);
    tab_ = tab;
    // tab_ already names the new tab here, so the page to hide is taken from page_, which changes
    // only at the end.
    hidePage(page_);
    // The info skin comes off at every switch and goes back just for its own tab, where it is
    // placed under the help button afresh.
    if (infoMc_ && infoMc_->parent()) infoMc_->parent()->removeChild(infoMc_.get());
    if (tab == MY_TAB) {
        placeUnderHelp(*skin_, infoMc_);
        info_->show();
    } else if (tab == PAY_TAB) {
        showPayPage();
    } else {
        payBack_->show();
    }
    page_ = tab;
}

void VipFrame::showPayPage() {
    // Callers make sure that hasPayPage is true, so without pay_ there is a cardPay_. The card
    // page is hidden first because it may be on screen already, and it must have its new mode
    // before show.
    if (pay_) return pay_->show();
    cardPay_->hide();
    cardPay_->rechargeMode = rechargeMode;
    cardPay_->show();
}

void VipFrame::onClick(const rt::Value& target) {
    // The tap may land on a part inside a button, so the search climbs from there to the window's
    // skin and the first known name wins. A tap that meets none does nothing.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "closeBtn") {
            EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
            return;
        }
        if (name == "helpBtn") return help();
        if (name == MY_TAB || name == PAY_TAB || name == BACK_TAB) {
            // Tapping the current tab does not rebuild its page.
            if (name != tab_) switchTo(name);
            return;
        }
        if (name == "goPayBtn") return goPay();
    }
}

// Without a pay page the channel's own pay screen takes the recharge.
void VipFrame::goPay() {
    if (hasPayPage()) {
        if (tab_ != PAY_TAB) switchTo(PAY_TAB);
        return;
    }
    if (!PlatformManager::platform) return;
    EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
    // Called without arguments, so the request carries amount 0 and recharge mode 0.
    RechargeFrame::pay();
}

void VipFrame::help() {
    // The help text is set only when the popup shown really is a UiHelpFrame; the button is
    // rewound and its light removed either way.
    if (auto frame = std::dynamic_pointer_cast<UiHelpFrame>(PopupLayer::show(FrameClass::of<UiHelpFrame>())))
        frame->update(HELP_ID);
    if (auto helpBtn = skin_->getChild<rt::MovieClip>("helpBtn")) helpBtn->gotoAndPlay(1);
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn")) HelpLight::remove(*helpBtn);
}
