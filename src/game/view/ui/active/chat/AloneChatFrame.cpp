/*
 * Shows the conversation with the selected partner. Raw lines in basicAloneData are cut to width
 * by machiningOne into aloneData, and an index for each partner notes how many are done, so a
 * redraw cuts only the new ones. show and clear add and remove the redraw listener, with
 * listening_ keeping the two paired.
 */
#include "game/view/ui/active/chat/AloneChatFrame.h"

#include "engine/event/EventManager.h"

AloneChatFrame::AloneChatFrame(std::shared_ptr<rt::DisplayObjectContainer> container,
                               std::shared_ptr<rt::DisplayObjectContainer> windowSkin, int frameChannelId)
    : GroupChatFrame(std::move(container), windowSkin, frameChannelId),
      aloneRoleFrame_(std::make_shared<AloneRoleFrame>(windowSkin)) {}

void AloneChatFrame::showSide() {
    aloneRoleFrame_->show();
}

void AloneChatFrame::hideSide() {
    aloneRoleFrame_->hide();
}

AloneChatFrame::~AloneChatFrame() {
    if (listening_)
        EventManager::removeEventListener(AloneRoleFrame::SHOW_ROLE_INFO,
                                          rt::listener(this, &AloneChatFrame::onShowRoleInfo));
}

void AloneChatFrame::show() {
    GroupChatFrame::show();
    if (!listening_) {
        listening_ = true;
        EventManager::addEventListener(AloneRoleFrame::SHOW_ROLE_INFO,
                                       rt::listener(this, &AloneChatFrame::onShowRoleInfo));
    }
}

void AloneChatFrame::clear() {
    if (listening_) {
        listening_ = false;
        EventManager::removeEventListener(AloneRoleFrame::SHOW_ROLE_INFO,
                                          rt::listener(this, &AloneChatFrame::onShowRoleInfo));
    }
    GroupChatFrame::clear();
}

void AloneChatFrame::updateFrame(const ChatData::Lines&) {
    // The passed list is ignored; the lines come from ChatData by the selected uid.
    onShowRoleInfo();
}

void AloneChatFrame::onShowRoleInfo(const rt::Value&) {
    const int uid = ChatData::aloneSelectUid;
    auto raw = ChatData::basicAloneData.find(uid);
    if (raw != ChatData::basicAloneData.end()) {
        auto& index = ChatData::basicAloneDataIndex[uid];
        auto& shown = ChatData::aloneData[uid];
        for (size_t i = static_cast<size_t>(std::max(0, index)); i < raw->second.size(); ++i)
            if (raw->second[i]) machiningOne(*raw->second[i], shown);
        index = static_cast<int>(raw->second.size());
    }
    auto shown = ChatData::aloneData.find(uid);
    if (shown == ChatData::aloneData.end()) {
        // Otherwise the previous partner's lines would stay in view.
        emptyTiles();
        return;
    }
    drawList(shown->second);
}
