/*
 * Builds the popup from its skin class, puts it over a backdrop in the parent and turns taps on
 * its buttons into FriendData requests. The constructor wires the field's focus events and the
 * touch handler, and show() and hide() start and stop the latter as they add and remove the
 * display objects. The hint is ordinary text in the field, so the focus handlers tell an untouched
 * field by comparing its text with the hint. Both requests inform the list panel through
 * CHANGE_BTN, with false for random suggestions and true for a name search.
 */
#include "game/view/ui/active/social/AddFriendFrame.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/player/FriendData.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/social/FriendFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/FocusEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

std::string hint() {
    return LanguageConfig::getMsg(AddFriendFrame::MSG_HINT);
}

}  // namespace

AddFriendFrame::AddFriendFrame(std::shared_ptr<rt::DisplayObjectContainer> parent,
                               std::shared_ptr<rt::DisplayObject> backdrop)
    : parent_(parent), backdrop_(std::move(backdrop)) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN);
    // Without a skin the field and the touch handler stay null; show() then returns before it uses
    // them, and the other methods test for them.
    if (!skin_) return;
    skin_->setName("addFriendMc");
    // With its children off, a tap lands on the button itself, whose name onClick() compares.
    for (std::string_view name : {"findBtn", "systemBtn", "closeBtn"})
        if (auto btn = skin_->getChild<rt::DisplayObjectContainer>(name)) btn->setMouseChildren(false);
    txt_ = skin_->getChild<rt::TextField>("txt");
    if (txt_) {
        txt_->addEventListener(rt::FocusEvent::FOCUS_IN, rt::eventListener(this, &AddFriendFrame::onFocusIn));
        txt_->addEventListener(rt::FocusEvent::FOCUS_OUT,
                               rt::eventListener(this, &AddFriendFrame::onFocusOut));
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &AddFriendFrame::onClick));
}

AddFriendFrame::~AddFriendFrame() {
    if (touch_) touch_->stop();
    if (txt_) {
        // The listeners are bound to this object, so they come off here in case the field outlives
        // it.
        txt_->removeEventListener(rt::FocusEvent::FOCUS_IN,
                                  rt::eventListener(this, &AddFriendFrame::onFocusIn));
        txt_->removeEventListener(rt::FocusEvent::FOCUS_OUT,
                                  rt::eventListener(this, &AddFriendFrame::onFocusOut));
    }
}

bool AddFriendFrame::isShow() const {
    return skin_ && skin_->parent();
}

void AddFriendFrame::show() {
    auto parent = parent_.lock();
    if (!skin_ || !parent) return;
    // Added before the skin, so that the backdrop lies under the popup.
    if (backdrop_) parent->addChild(backdrop_);
    parent->addChild(skin_);
    touch_->start();
    // Each opening starts from the hint; a name typed last time is dropped.
    showHint();
    align();
}

void AddFriendFrame::hide() {
    // The soft keyboard goes with the field's focus.
    if (StageManager::stage && txt_ && StageManager::stage->focus() == txt_.get())
        StageManager::stage->setFocus(StageManager::stage.get());
    if (touch_) touch_->stop();
    if (skin_ && skin_->parent()) skin_->parent()->removeChild(skin_.get());
    if (backdrop_ && backdrop_->parent()) backdrop_->parent()->removeChild(backdrop_.get());
}

void AddFriendFrame::align() {
    if (!skin_) return;
    // Half the stage size rounded down: a width of 1137 gives x 568.
    skin_->setX(StageManager::width >> 1);
    skin_->setY(StageManager::height >> 1);
}

void AddFriendFrame::showHint() {
    if (!txt_) return;
    txt_->setHtmlText(StringUtil::setColor(StringUtil::escapeHtml(hint()), HINT_COLOR));
    UiConfig::setTextFont(*txt_);
}

void AddFriendFrame::onFocusIn(rt::Event&) {
    // Only the exact hint is cleared, so a typed name survives a second focus.
    if (txt_ && txt_->text() == hint()) txt_->setText("");
}

void AddFriendFrame::onFocusOut(rt::Event&) {
    if (txt_ && txt_->text().empty()) showHint();
}

void AddFriendFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string& name = object->name();
    if (name == "findBtn") {
        find();
    } else if (name == "systemBtn") {
        FriendData::toRandomFriend();
        // False makes the list panel offer "changeBtn" beside "returnBtn".
        EventManager::dispatchEvent(FriendFrame::CHANGE_BTN, false);
        hide();
    } else if (name == "closeBtn") {
        hide();
    }
}

// An untouched field still holds the hint, which the rule then refuses.
void AddFriendFrame::find() {
    const std::string name = txt_ ? txt_->text() : std::string();
    // A result means the name is refused and holds the text to show; nothing is sent then.
    if (auto refused = Config::deNameLimit(name)) {
        Message::show(*refused);
        return;
    }
    FriendData::findFriend(name);
    hide();
    EventManager::dispatchEvent(FriendFrame::CHANGE_BTN, true);
}
