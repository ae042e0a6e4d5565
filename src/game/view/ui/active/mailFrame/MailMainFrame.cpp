/*
 * Runs the mail window: three list tabs and a write tab, with the letter list, the reading view
 * and the writing form sharing one skin. build() makes the parts once, while opened() and closed()
 * attach and detach the skin and its listeners. A tab tap goes through selectTab(), which switches
 * the views and refills the list. A tapped letter comes back from MailFrame as an event handled by
 * onShowRecv().
 */
#include "game/view/ui/active/mailFrame/MailMainFrame.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "game/Config.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/mailFrame/MailFrame.h"
#include "game/view/ui/active/mailFrame/RecvFrame.h"
#include "game/view/ui/active/mailFrame/SendFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

namespace {

constexpr std::string_view TABS[] = {"allBtn", "systemBtn", "playerBtn", "writeBtn"};

bool isTab(const std::string& name) {
    for (std::string_view tab : TABS)
        if (name == tab) return true;
    return false;
}

}  // namespace

std::string MailMainFrame::skinUrl() {
    return Config::ASSET_UI_URL + "letter.skn";
}

MailMainFrame::MailMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveSkinFrame(parent, skinUrl(), SKIN_CLASS) {
    // Called from this constructor because virtual calls made from the base constructor would not
    // reach this class's methods.
    load();
}

MailMainFrame::~MailMainFrame() {
    listen(false);
    if (touch_) touch_->stop();
}

void MailMainFrame::build() {
    skin_->setName("letterMc");
    for (std::string_view name : TABS)
        if (auto tab = skin_->getChild<rt::MovieClip>(name)) {
            tab->gotoAndStop(1);
            // With its children closed to touches, a tap on a tab's label reports the tab itself,
            // whose name onClick() compares.
            tab->setMouseChildren(false);
        }
    if (auto close = skin_->getChild<rt::DisplayObjectContainer>("closeBtn")) close->setMouseChildren(false);
    mailFrame_ = std::make_shared<MailFrame>(skin_->getChild<rt::DisplayObjectContainer>("letterFrameMc"));
    recvFrame_ = std::make_shared<RecvFrame>(skin_);
    sendFrame_ = std::make_shared<SendFrame>(skin_);
    sendFrame_->clear();
    markTab("allBtn");
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &MailMainFrame::onClick));
}

void MailMainFrame::listen(bool on) {
    // A repeated call with the same state does nothing, so the destructor may call listen(false)
    // after closed() has done so.
    if (on == listening_) return;
    listening_ = on;
    EventManager::listen(MailData::UPDATA, rt::listener(this, &MailMainFrame::onUpdate), on);
    EventManager::listen(MailFrame::SHOW_RECV_INFO, rt::listener(this, &MailMainFrame::onShowRecv), on);
    EventManager::listen(RecvFrame::BACK_MAIL, rt::listener(this, &MailMainFrame::onBackMail), on);
}

void MailMainFrame::opened(rt::DisplayObjectContainer& host) {
    MailData::allSoft();
    listen(true);
    host.addChild(skin_);
    touch_->start();
    mailFrame_->show();
    // tab_ is not reset on closing, so the window reopens on the tab it was left on.
    selectTab(tab_);
}

void MailMainFrame::closed() {
    listen(false);
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    touch_->stop();
    mailFrame_->hide();
    recvFrame_->hide();
    sendFrame_->hide();
    sendFrame_->clear();
}

void MailMainFrame::markTab(const std::string& tab) {
    // The old tab goes back to frame 1 before tab_ is overwritten. opened() passes tab_ itself;
    // the same clip then goes to 1 and back to 2.
    if (auto old = skin_->getChild<rt::MovieClip>(tab_)) old->gotoAndStop(1);
    tab_ = tab;
    if (auto now = skin_->getChild<rt::MovieClip>(tab_)) now->gotoAndStop(2);
}

void MailMainFrame::selectTab(const std::string& tab) {
    markTab(tab);
    recvFrame_->hide();
    if (tab_ == "writeBtn") {
        sendFrame_->show();
    } else {
        sendFrame_->hide();
    }
    showList();
}

// The write tab keeps the letters of the tab before it beside the form.
void MailMainFrame::showList() {
    if (tab_ == "allBtn") lastList_ = MailData::data;
    if (tab_ == "systemBtn") lastList_ = MailData::systemData;
    if (tab_ == "playerBtn") lastList_ = MailData::playerData;
    mailFrame_->update(lastList_);
}

void MailMainFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string& name = object->name();
    if (isTab(name)) {
        selectTab(name);
    } else if (name == "closeBtn" && object->parent() == skin_.get()) {
        EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
    }
}

void MailMainFrame::onUpdate(const rt::Value&) {
    showList();
    // The reading view is refreshed only while it is open.
    if (recvFrame_->isShow) recvFrame_->updateSelf();
}

void MailMainFrame::onShowRecv(const rt::Value& payload) {
    auto letter = payload.native<MailVO>();
    if (!letter) return;
    if (sendFrame_->isShow) {
        // Reading a letter leaves the write tab. Uid 0 marks the system tab, any other uid the
        // player tab; markTab() moves the mark alone and does not refill the list.
        markTab(letter->uid == 0 ? "systemBtn" : "playerBtn");
        sendFrame_->hide();
    }
    recvFrame_->show();
    recvFrame_->update(letter);
}

void MailMainFrame::onBackMail(const rt::Value& payload) {
    sendFrame_->backMail(payload.native<MailVO>());
}
