#include "engine/ui/message/Message.h"

#include <algorithm>

#include "engine/event/EventManager.h"
#include "engine/ui/message/TxtMessage.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/skin/ClassRegistry.h"

void Message::init(const std::shared_ptr<rt::DisplayObjectContainer>& parent, std::string_view skinClass) {
    skinClass_ = skinClass;
    parent_ = parent;
    if (skinClass_.empty()) {
        if (!txtMessage_) txtMessage_ = std::make_shared<TxtMessage>();
        return;
    }
    pool_.clear();
    stageList_.clear();
    EventManager::addEventListener(SkinMessage::DISPOSE, rt::listener(&Message::onDispose));
}

void Message::show(std::string_view text) {
    auto parent = parent_.lock();
    if (!parent) return;
    if (skinClass_.empty()) {
        if (txtMessage_) txtMessage_->show(text, *parent);
        return;
    }
    std::shared_ptr<SkinMessage> toast;
    if (!pool_.empty()) {
        toast = std::move(pool_.back());
        pool_.pop_back();
    } else {
        toast = std::make_shared<SkinMessage>(rt::ClassRegistry::instance().create(skinClass_));
    }
    toast->show(text, stageList_, *parent);
}

void Message::onDispose(const rt::Value& payload) {
    auto toast = payload.native<SkinMessage>();
    if (!toast) return;
    stageList_.erase(std::remove(stageList_.begin(), stageList_.end(), toast), stageList_.end());
    if (std::find(pool_.begin(), pool_.end(), toast) == pool_.end()) pool_.push_back(std::move(toast));
}

void Message::reset() {
    EventManager::removeEventListener(SkinMessage::DISPOSE, rt::listener(&Message::onDispose));
    skinClass_.clear();
    parent_.reset();
    txtMessage_.reset();
    pool_.clear();
    stageList_.clear();
}
