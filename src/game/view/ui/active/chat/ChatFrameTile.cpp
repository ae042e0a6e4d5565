#include "game/view/ui/active/chat/ChatFrameTile.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/util/StringUtil.h"
#include "game/data/login/LoginData.h"
#include "game/data/login/ServerVO.h"
#include "game/data/player/ChatData.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/fixed/marqueeFrame/HornFrame.h"
#include "runtime/text/TextField.h"

ChatFrameTile::~ChatFrameTile() {
    if (touch_) touch_->stop();
}

void ChatFrameTile::setup(std::shared_ptr<rt::DisplayObjectContainer> skin) {
    skin_ = std::move(skin);
    if (!skin_) return;
    txt_ = skin_->getChild<rt::TextField>("txt");
    skin_->setMouseChildren(false);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &ChatFrameTile::onClick));
    touch_->start();
}

std::string ChatFrameTile::lineHtml(const ChatVO& vo, int ownServerId) {
    const bool system = vo.outputChannelId == ChatData::SYSTEM_CHANNEL_ID;
    if (vo.isTwoLine)
        return system ? StringUtil::setColor(vo.desc, SYSTEM_COLOR) : StringUtil::escapeHtml(vo.desc);
    std::string html;
    const auto channel = ChatData::OUTPUT_CHANNE.find(vo.outputChannelId);
    if (channel != ChatData::OUTPUT_CHANNE.end())
        html += StringUtil::setColor("【" + StringUtil::escapeHtml(channel->second[0]) + "】",
                                     channel->second[1]);
    if (system) return html + StringUtil::setColor(vo.desc, SYSTEM_COLOR);
    if (vo.vipLv != 0) html += " ";
    std::string sender = vo.name;
    if (vo.outputChannelId == ChatData::HORN_CHANNEL_ID && HornFrame::isOtherServer(vo, ownServerId))
        sender = vo.serverName + "-" + vo.name;
    const std::string color = ChatData::getCampColor(vo.camp);
    const std::string name = "<U>" + StringUtil::escapeHtml(sender) + "</U>";
    html += color.empty() ? name : StringUtil::setColor(name, color);
    return html + ":" + StringUtil::escapeHtml(vo.desc);
}

void ChatFrameTile::update(std::shared_ptr<ChatVO> vo) {
    data_ = std::move(vo);
    if (!skin_ || !txt_ || !data_) return;
    skin_->setVisible(true);
    txt_->setHtmlText(lineHtml(*data_, LoginData::currentServer ? LoginData::currentServer->serverId : 0));
    UiConfig::setTextFont(*txt_);
}

void ChatFrameTile::clear() {
    data_.reset();
    if (txt_) txt_->setText("");
    if (skin_) skin_->setVisible(false);
}

void ChatFrameTile::onClick(const rt::Value&) {
    if (!data_ || data_->isTwoLine || data_->uid == 0 ||
        data_->outputChannelId == ChatData::SYSTEM_CHANNEL_ID)
        return;
    const int own = LoginData::currentServer ? LoginData::currentServer->serverId : 0;
    // A sender on another server cannot be looked up from here.
    if (data_->outputChannelId == ChatData::HORN_CHANNEL_ID && HornFrame::isOtherServer(*data_, own)) return;
    const double scale = ViewManager::ALL_LAYER ? ViewManager::ALL_LAYER->scaleX() : 1;
    EventManager::dispatchEvent(SHOW_SOCIAL, rt::Value::object({{"uid", data_->uid},
                                                                {"x", Touch::absStageX / scale},
                                                                {"y", Touch::absStageY / scale}}));
}
