/*
 * Manages one notice button from its raise to its removal from the notice list. isAdd holds what
 * the source wants, while btn holds the face, which may come later because its skin has to load
 * first. Raising either announces the button at once or starts the load, and the load's end
 * announces it if it is still wanted. The list is reached only through events.
 */
#include "game/view/ui/fixed/notice/NoticeBtn.h"

#include "engine/event/EventManager.h"
#include "engine/manager/UiLoader.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/fixed/rightFrame/RightFrame.h"
#include "game/view/ui/fixed/rightFrameManager/RightFrameBtnBase.h"
#include "game/view/ui/fixed/rightFrameManager/RightFrameManager.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "runtime/display/Sprite.h"
#include "runtime/io/Log.h"
#include "runtime/skin/ClassRegistry.h"

std::shared_ptr<NoticeBtn> NoticeBtn::make(std::string className, rt::Callback onClick, std::string skinUrl,
                                           std::string instanceName) {
    // The default is looked up here, on each call, because a default argument would bring
    // RightFrame into the header.
    if (skinUrl.empty()) skinUrl = RightFrame::skinUrl();
    auto btn = std::make_shared<NoticeBtn>(std::move(className), std::move(onClick), std::move(skinUrl),
                                           std::move(instanceName));
    // The list is emptied on the way back to the login screens, so the next
    // login raises again whatever still holds.
    EventManager::addEventListener(RightFrameManager::CLEAR, rt::listener(btn.get(), &NoticeBtn::onClear));
    return btn;
}

NoticeBtn::NoticeBtn(std::string className, rt::Callback onClick, std::string skinUrl,
                     std::string instanceName)
    : className_(std::move(className)),
      onClick_(std::move(onClick)),
      skinUrl_(std::move(skinUrl)),
      instanceName_(std::move(instanceName)) {}

NoticeBtn::~NoticeBtn() {
    // The listeners point at this object without owning it, so they must be gone before it is.
    EventManager::removeEventListener(RightFrameManager::CLEAR, rt::listener(this, &NoticeBtn::onClear));
    if (waiting_)
        EventManager::removeEventListener(UiLoader::eventOf(skinUrl_),
                                          rt::listener(this, &NoticeBtn::onSkin));
}

void NoticeBtn::set(bool raised) {
    if (raised) {
        raise();
    } else {
        lower();
    }
}

void NoticeBtn::raise() {
    // Repeated raises stop here, so the list gets one add event per raise.
    if (isAdd) return;
    isAdd = true;
    if (btn) {
        announce();
    } else if (UiLoader::stateOf(skinUrl_) == UiLoader::COMPLETE) {
        makeBtn();
        announce();
    } else {
        waitForSkin();
    }
}

void NoticeBtn::lower() {
    if (!isAdd) return;
    isAdd = false;
    // Lowered during the load, there is no face yet and nothing to take off the list; clearing
    // isAdd is enough.
    if (btn) EventManager::dispatchEvent(RightFrameManager::REMOVE_FROM_RIGHT_FRAME_EVENT, btn);
}

void NoticeBtn::announce() {
    if (btn) EventManager::dispatchEvent(RightFrameManager::ADD_TO_RIGHT_FRAME_EVENT, btn);
}

void NoticeBtn::waitForSkin() {
    // Raise, lower and raise again during one load must not add the listener twice.
    if (waiting_) return;
    waiting_ = true;
    // Added before the load starts, so a result that comes at once is not missed.
    EventManager::addEventListener(UiLoader::eventOf(skinUrl_), rt::listener(this, &NoticeBtn::onSkin));
    UiLoader::load(skinUrl_);
}

void NoticeBtn::onSkin(const rt::Value& ok) {
    EventManager::removeEventListener(UiLoader::eventOf(skinUrl_), rt::listener(this, &NoticeBtn::onSkin));
    waiting_ = false;
    // isAdd stays true after a failure, so another raise does nothing by itself; after a lower or
    // a clear, the next raise tries the load again.
    if (!ok.toBool()) {
        rt::log("ui", "a notice's skin did not load; the notice " + className_ + " stays out");
        return;
    }
    if (!btn) makeBtn();
    // The face is kept even if the notice was lowered meanwhile, and the next raise announces it
    // without loading.
    if (isAdd) announce();
}

void NoticeBtn::makeBtn() {
    auto face = rt::ClassRegistry::instance().create<rt::Sprite>(className_);
    if (!face) {
        rt::log("ui", "the notice's skin class " + className_ + " is missing; it shows blank");
        // An empty sprite stands in, so btn is never null after this method and the notice still
        // takes its place in the list.
        face = std::make_shared<rt::Sprite>();
    }
    if (!instanceName_.empty()) face->setName(instanceName_);
    btn = std::make_shared<RightFrameBtnBase>(face);
    btn->addEventListener(RightFrameBtnBase::CLICK, onClick_);
}

void NoticeBtn::closePanel() {
    PopupLayer::hide(FrameClass::of<RightFrame>());
}

void NoticeBtn::openFrame(const std::shared_ptr<FrameClass>& cls) {
    EventManager::dispatchEvent(ActiveLayer::OPEN, cls);
}
