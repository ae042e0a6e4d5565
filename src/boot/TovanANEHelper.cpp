/*
 * Keeps one shared helper that opens a native extension context, hands it to three sub-interfaces
 * and turns its statuses into a callback and an event. getInstance() creates and opens the helper
 * on first use; clear() disposes it and drops the shared pointer.
 */
#include "boot/TovanANEHelper.h"

#include "runtime/native/ExtensionRegistry.h"

namespace {

std::shared_ptr<TovanANEHelper>& instance() {
    static std::shared_ptr<TovanANEHelper> helper;
    return helper;
}

}  // namespace

const std::shared_ptr<TovanANEHelper>& TovanANEHelper::getInstance() {
    if (!instance()) {
        instance() = std::make_shared<TovanANEHelper>();
        instance()->open();
    }
    return instance();
}

void TovanANEHelper::clear() {
    if (instance()) instance()->dispose();
    instance().reset();
}

void TovanANEHelper::open() {
    context_ = rt::native::ExtensionRegistry::create(EXTENSION_ID, CONTEXT_TYPE);
    if (context_) {
        context_->addStatusListener(rt::native::StatusListener::member(this, &TovanANEHelper::onStatus));
    }
    // The sub-interfaces are made even with a null context, so callers can use the three pointers
    // without testing them first.
    apkupdateSDK = std::make_shared<APKUpdateInterface>(context_);
    iosPushSDK = std::make_shared<IosPushInterface>(context_);
    xingeSDK = std::make_shared<XingeInterface>(context_);
}

void TovanANEHelper::dispose() {
    if (context_) {
        // The listener is built from the same object and method as in open(), which is how the
        // registration is matched.
        context_->removeStatusListener(rt::native::StatusListener::member(this, &TovanANEHelper::onStatus));
    }
    if (apkupdateSDK) apkupdateSDK->dispose();
    if (iosPushSDK) iosPushSDK->dispose();
    if (xingeSDK) xingeSDK->dispose();
    apkupdateSDK.reset();
    iosPushSDK.reset();
    xingeSDK.reset();
    context_.reset();
    QvEventDispatcher::dispose();
}

void TovanANEHelper::onStatus(std::string_view code, std::string_view level) {
    if (callBack_) callBack_(std::string(code), std::string(level));
    dispatchEvent(ANE_SYSC_EVENT, rt::Value::object({{"code", code}, {"level", level}}));
}
