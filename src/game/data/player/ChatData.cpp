/*
 * Receives chat lines, files each one in the lists that views and the marquee read, and then
 * announces the change. Channel lines go straight to their lists, while private lines first need a
 * partner: the sender, or for the player's own line the target of the oldest waiting send. Private
 * lines are also written to the device store, which init reads back after clearing the lists.
 */
#include "game/data/player/ChatData.h"

#include <algorithm>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/system/QvConfig.h"
#include "game/LanguageConfig.h"
#include "game/data/player/AloneChatSharedObject.h"
#include "game/data/player/PlayerData.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/AttrPack.h"
#include "game/server/pack/ChatPack.h"
#include "runtime/io/Log.h"

namespace {

// List 6 does double duty, so code that files a line must take care not to put a horn line there
// twice.
constexpr int ALL_VIEW = ChatData::HORN_CHANNEL_ID;

void dropped(int type, std::string_view why) {
    rt::log("data", "ChatData dropped message 100 type " + std::to_string(type) + ": " + std::string(why));
}

void listen(int type, void (*handler)(const rt::Value&)) {
    EventManager::addEventListener(ChatPack::eventOf(type), rt::listener(handler));
}

}  // namespace

void ChatData::init() {
    hornList.clear();
    systemNoticList.clear();
    marqueeBasicData.clear();
    marqueeData.clear();
    marqueeBasicDataIndex = 0;
    basicAloneData.clear();
    basicAloneDataIndex.clear();
    aloneData.clear();
    aloneRoleVector.clear();
    aloneSelectUid = 0;
    pendingSends_.clear();
    // The six channel messages share one handler, since each line carries its own channel.
    for (int type = 1; type <= 6; ++type) listen(type, &ChatData::onChannelLine);
    listen(ChatPack::ALONE_CHAT_DATA, &ChatData::onAloneLine);
    listen(ChatPack::LARGE_ALONE_CHAT_DATA, &ChatData::onAloneBatch);
    listen(ChatPack::SYSTEM_NOTICE, &ChatData::onSystemNotice);
    basicData.clear();
    basicDataIndex.clear();
    data.clear();
    for (int channel = 1; channel <= 6; ++channel) {
        // Indexing creates the empty list, so all six channels have an entry before the first line
        // comes.
        basicData[channel];
        basicDataIndex[channel] = 0;
        data[channel];
    }
    const char* colours[] = {"#9A9AE3", "#EDB4B5", "#F97D22", "#1EFE2E", "#FEC515", "#2DF7FA", "#9A9AE3"};
    OUTPUT_CHANNE.clear();
    for (int channel = 1; channel <= 7; ++channel) {
        // Channel 1 takes message 14 and the first colour, channel 7 message 20 and the last.
        OUTPUT_CHANNE[channel] = {LanguageConfig::getMsg(13 + channel), colours[channel - 1]};
    }
    // Comes last because the store may file its saved lines through addAloneLine, and the clearing
    // above would wipe them.
    AloneChatSharedObject::init();
}

void ChatData::showSystemInfo(std::string msg) {
    auto vo = std::make_shared<ChatVO>();
    vo->outputChannelId = SYSTEM_CHANNEL_ID;
    vo->desc = std::move(msg);
    basicData[SYSTEM_CHANNEL_ID].push_back(vo);
    marqueeBasicData.push_back(vo);
    // The three lists share one object, so a change made through one shows in the others. Views
    // that need a different form take a copy with clone.
    basicData[ALL_VIEW].push_back(vo);
    dispatchUpdates();
}

void ChatData::sendInfo(int channelId, std::string_view str) {
    EventManager::dispatchEvent(INPUTTXT, true);
    if (channelId == HORN_CHANNEL_ID) {
        // Only a horn waits for a report, and the wait is set up before the send so that the reply
        // finds it.
        ReplyWait::once(ChatPack::eventOf(ChatPack::HORN_BACK), &ChatData::onHornBack);
    }
    ChatPack::sendData(channelId, str);
}

void ChatData::sendAloneInfo(std::string_view str, int uid, std::string_view name) {
    // Queued before sending, one entry for each send, because echoes are matched purely by order.
    pendingSends_.push_back({uid, std::string(name)});
    ChatPack::sendAloneInfo(str, uid, name);
}

std::shared_ptr<ChatVO> ChatData::getNewChatVo(std::string msg, int outputChannelId) {
    auto vo = std::make_shared<ChatVO>();
    vo->outputChannelId = outputChannelId;
    vo->desc = std::move(msg);
    vo->isTwoLine = true;
    return vo;
}

std::shared_ptr<ChatVO> ChatData::clone(const ChatVO& vo) {
    auto copy = std::make_shared<ChatVO>(vo);
    copy->isTwoLine = false;
    return copy;
}

bool ChatData::isExistAloneRole(int uid) {
    return std::any_of(aloneRoleVector.begin(), aloneRoleVector.end(),
                       [uid](const auto& role) { return role->uid == uid; });
}

// State 0 is unread and 1 is read. The store is written even when the partner is not in the list.
void ChatData::setLook(int uid, int state) {
    for (const auto& role : aloneRoleVector) {
        if (role->uid == uid) {
            role->isLook = state;
            break;
        }
    }
    AloneChatSharedObject::writeChangeState(uid, state);
}

std::string ChatData::getCampColor(int camp) {
    if (camp == 1) return "#5CB3F2";
    if (camp == 2) return "#F02195";
    return "";
}

int ChatData::checkAloneChat() {
    for (const auto& role : aloneRoleVector) {
        if (role->isLook == 0) return role->uid;
    }
    return -1;
}

void ChatData::addAloneLine(int partner, std::shared_ptr<ChatVO> line) {
    // The cut index is set only for a new partner. Setting it again for a known one would make
    // views cut the old lines twice.
    if (!basicAloneData.count(partner)) basicAloneDataIndex[partner] = 0;
    basicAloneData[partner].push_back(std::move(line));
}

void ChatData::dispatchUpdates() {
    EventManager::dispatchEvent(CHAT_UPDATE, true);
    EventManager::dispatchEvent(CHAT_MARQUEE_UPDATE, true);
}

// The line's own channel element decides its list, not the message type; a
// line of channel 7 or outside 1 to 6 has no list among these and is dropped.
void ChatData::onChannelLine(const rt::Value& line) {
    auto vo = ChatVO::serverDataToVO(line);
    if (!vo) return dropped(line[0].toInt(), "not a chat line");
    const int channel = vo->outputChannelId;
    if (channel > 6) return dropped(channel, "a channel line of no channel list");
    basicData[channel].push_back(vo);
    marqueeBasicData.push_back(vo);
    // A horn line is already in list 6 through its own channel, so it goes to the horn queue
    // instead of being added there again.
    if (channel != HORN_CHANNEL_ID) {
        basicData[ALL_VIEW].push_back(vo);
    } else {
        hornList.push_back(vo);
    }
    dispatchUpdates();
}

void ChatData::onAloneLine(const rt::Value& line) {
    auto vo = ChatVO::serverDataToVO(line);
    if (!vo) return dropped(ChatPack::ALONE_CHAT_DATA, "not a chat line");
    // The sender's uid tells an echo from a partner's line. A partner's line is filed under its
    // sender and marked unread.
    if (vo->uid == PlayerData::uid()) return fileEcho(vo);
    fileAlone(vo, vo->uid, 0);
}

// The echo of the player's own line answers the oldest private send still
// waiting. A send by name is matched to a partner of that name, or else to
// the role the server finds by the name.
void ChatData::fileEcho(const std::shared_ptr<ChatVO>& vo) {
    if (pendingSends_.empty()) return dropped(ChatPack::ALONE_CHAT_DATA, "an own line that answers no send");
    PendingSend send = std::move(pendingSends_.front());
    // Taken off before the partner is known, so a name that leads nowhere uses up its own send and
    // the next echo still meets the next one.
    pendingSends_.pop_front();
    if (send.uid != -1) return fileAlone(vo, send.uid, 1);
    for (const auto& role : aloneRoleVector) {
        if (role->baseRole && role->baseRole->name == send.name) return fileAlone(vo, role->uid, 1);
    }
    // The lambda holds the line until the summary arrives. Until then the line is in no list, and
    // it is dropped if the summary has no role uid or 0.
    ReplyWait::once(AttrPack::roleFromNameEvent(send.name), [vo](const rt::Value& summary) {
        if (!summary.isArray() || !summary[0].isInt() || summary[0].toInt() == 0) {
            return dropped(ChatPack::ALONE_CHAT_DATA, "an own line to a name no role has");
        }
        fileAlone(vo, summary[0].toInt(), 1);
    });
    AttrPack::selectBaseRoleFromName(send.name);
}

void ChatData::fileAlone(const std::shared_ptr<ChatVO>& vo, int partner, int readFlag) {
    // Partner and sender are passed apart: for an own line the partner is the key and the player's
    // uid the sender.
    AloneChatSharedObject::writeDataToLocal(partner, vo->uid, vo->desc);
    addAloneLine(partner, vo);
    basicData[ALL_VIEW].push_back(vo);
    marqueeBasicData.push_back(vo);
    if (isExistAloneRole(partner)) {
        // An echo brings 1, so writing to a partner also marks that partner's lines read, while an
        // incoming line brings 0 and makes a read partner unread again.
        setLook(partner, readFlag);
        dispatchUpdates();
        return;
    }
    // The line is already filed at this point. Only the partner's entry and the update events wait
    // for the role summary.
    ChatRoleVO::serverDataToVO(partner, readFlag, [](std::shared_ptr<ChatRoleVO> role) {
        // Two lines of a new partner may both ask before the first summary
        // comes; the partner joins the list once.
        if (!isExistAloneRole(role->uid)) aloneRoleVector.push_back(std::move(role));
        dispatchUpdates();
    });
}

// Stored only: the lines reach the lists when the store is read at login.
// The player's own lines in a batch name no partner and are left out.
void ChatData::onAloneBatch(const rt::Value& lines) {
    if (!lines.isArray()) return dropped(ChatPack::LARGE_ALONE_CHAT_DATA, "not a list of lines");
    for (size_t i = 0; i < lines.size(); ++i) {
        auto vo = ChatVO::serverDataToVO(lines[i]);
        if (!vo) {
            dropped(ChatPack::LARGE_ALONE_CHAT_DATA, "line " + std::to_string(i) + " is not a chat line");
            continue;
        }
        if (vo->uid == PlayerData::uid() || vo->uid == 0) {
            dropped(ChatPack::LARGE_ALONE_CHAT_DATA, "line " + std::to_string(i) + " names no partner");
            continue;
        }
        // In a batch only partners' own lines get this far, so partner and sender are the same
        // uid.
        AloneChatSharedObject::writeDataToLocal(vo->uid, vo->uid, vo->desc);
    }
}

void ChatData::onSystemNotice(const rt::Value& text) {
    if (!text.isString()) return dropped(ChatPack::SYSTEM_NOTICE, "the notice is not text");
    std::string notice(text.stringView());
    systemNoticList.push_back(notice);
    EventManager::dispatchEvent(SHOW_SYSTEM_NOTICE, notice);
    // The text is moved away here, so this must stay behind the queue and the event, which both
    // still need it.
    showSystemInfo(std::move(notice));
}

// The reported value is the second argument for an item use (code 1) but the third for ingots
// (code 2). Other codes record nothing.
void ChatData::onHornBack(const rt::Value& report) {
    const int code = report[0].toInt();
    const int value = report[1].toInt();
    if (code == 1) {
        QvConfig::dataStatistics->useItem(LanguageConfig::getMsg(99998), value, 1);
    } else if (code == 2) {
        QvConfig::dataStatistics->useRmb(LanguageConfig::getMsg(19), 1, value);
    }
}
