/*
 * Stores private chat lines per partner and rebuilds the chat model's list from them at login.
 * init clears the state of the last login and listens for the player and VIP events; when both
 * have come, readRecord asks for the summary of each stored partner, and loadPartner turns the raw
 * lines into chat lines as the summaries arrive. The last summary, the time-out or an empty record
 * leads to report, which releases the start-up barrier. The write methods change the record in
 * localData and put it back in the store.
 */
#include "game/data/player/AloneChatSharedObject.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <set>
#include <string>

#include "engine/event/EventManager.h"
#include "game/data/login/LoginData.h"
#include "game/data/player/ChatData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/VipData.h"
#include "game/manager/store/DataManager.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ValueObject.h"

namespace {

// One read of the record per login: the partners still awaited and the
// time-out that ends the wait. A new login's read starts a new one, so a
// summary or a time-out of an earlier login finds its read gone.
struct Read {
    // Filled completely before the first summary is asked for; when it is empty after that, the
    // read is over.
    std::set<int> waiting;
    rt::RunLoop::Id timeOut{};
    bool reported = false;
};

// Keeps the read of this login alive. The callbacks hold weak pointers and compare them with this
// one, so resetting or replacing it is enough to make them do nothing.
std::shared_ptr<Read>& current() {
    static std::shared_ptr<Read> read;
    return read;
}

// The whole key must be a number: "12" gives 12, while "12a" stops before its end and an empty key
// has no digits, so both are refused.
bool parseUid(std::string_view key, int& uid) {
    const char* end = key.data() + key.size();
    auto [ptr, ec] = std::from_chars(key.data(), end, uid);
    return ec == std::errc() && ptr == end;
}

// Element 0 the read flag, then [sender uid, text] pairs.
bool isEntry(const rt::Value& entry) {
    return entry.isArray() && entry.size() >= 1 && entry[0].isNumber();
}

void write() {
    DataManager::writeSharedObj(AloneChatSharedObject::localKey, AloneChatSharedObject::localData);
}

// Builds the array that ChatVO::serverDataToVO takes: channel, name, text, sex, VIP level, sender
// uid, camp. A line is the player's own when its sender is the logged-in uid; any other sender is
// shown as the partner.
rt::Value lineOf(int sendUid, const rt::Value& text, const BaseRoleVO& partner) {
    if (sendUid == static_cast<int>(LoginData::uid)) {
        return rt::Value::array({ChatData::ALONE_CHAT_CHANNEL_ID, PlayerData::name(), text, PlayerData::sex(),
                                 VipData::lv, sendUid, PlayerData::camp()});
    }
    return rt::Value::array({ChatData::ALONE_CHAT_CHANNEL_ID, partner.name, text, partner.sex, partner.vip,
                             sendUid, partner.camp});
}

}  // namespace

void AloneChatSharedObject::init() {
    num = 0;
    localData = rt::Value();
    // Cancelled before the reset, because the timer's id is kept in the read itself.
    if (current()) rt::RunLoop::instance().cancel(current()->timeOut);
    current().reset();
    DataManager::addReceiveInitData();
    EventManager::addEventListener(PlayerData::UPDATE, rt::listener(&AloneChatSharedObject::onPlayerData));
    EventManager::addEventListener(VipData::UPDATE, rt::listener(&AloneChatSharedObject::onVipData));
}

void AloneChatSharedObject::onPlayerData(const rt::Value&) {
    // Each event must count once: if the listener stayed, two player updates would bring num to 2
    // without the VIP level.
    EventManager::removeEventListener(PlayerData::UPDATE, rt::listener(&AloneChatSharedObject::onPlayerData));
    awaited();
}

void AloneChatSharedObject::onVipData(const rt::Value&) {
    EventManager::removeEventListener(VipData::UPDATE, rt::listener(&AloneChatSharedObject::onVipData));
    awaited();
}

// The rebuilt lines need the player's name and VIP level, so the read waits
// for both, in whichever order they come.
void AloneChatSharedObject::awaited() {
    if (++num == 2) readRecord();
}

// Hands out localData, loading it from the store when it is not there yet. If the store has no
// object either, an empty one is made and written, so callers can rely on getting an object.
const rt::Value& AloneChatSharedObject::record() {
    if (!localData.isObject()) {
        localData = DataManager::readSharedObj(localKey);
        if (!localData.isObject()) {
            localData = rt::Value::object();
            write();
        }
    }
    return localData;
}

void AloneChatSharedObject::readRecord() {
    // Nulled so that record reads the store afresh, even if a line was filed before both events
    // came.
    localData = rt::Value();
    const rt::Value& stored = record();
    auto read = std::make_shared<Read>();
    current() = read;
    struct Partner {
        int uid;
        rt::Value entry;
    };
    std::vector<Partner> partners;
    for (const auto& [key, entry] : stored.asObject()->entries()) {
        int uid = 0;
        if (!parseUid(key, uid) || !isEntry(entry)) {
            rt::log("data", "alone_chat entry \"" + key + "\" left out: not a partner's lines");
            continue;
        }
        partners.push_back({uid, entry});
    }
    if (partners.empty()) return report();
    // All uids go in before the first loadPartner call; if they were added one by one, a summary
    // that came at once would empty the set and report too early.
    for (const Partner& p : partners) read->waiting.insert(p.uid);
    read->timeOut = rt::RunLoop::instance().schedule(
        READ_TIME_OUT, rt::listener([weak = std::weak_ptr<Read>(read)] {
            auto r = weak.lock();
            if (!r || r != current()) return;
            // Partners still without a summary leave the list for this login; their
            // stored lines stay for a later one.
            auto& list = ChatData::aloneRoleVector;
            list.erase(std::remove_if(
                           list.begin(), list.end(),
                           [&](const auto& role) { return r->waiting.count(role->uid) && !role->baseRole; }),
                       list.end());
            rt::log("data", "alone_chat read ended with " + std::to_string(r->waiting.size()) +
                                " partners whose summary never came");
            // Emptied so that a summary arriving after the time-out finds its uid gone and is
            // ignored.
            r->waiting.clear();
            report();
        }));
    for (const Partner& p : partners) loadPartner(p.uid, p.entry);
}

// A partner the chat model already lists (a private line came before the
// read) is not listed twice; its raw lines are rebuilt from the record, which
// holds every line filed since, so each line is there once.
void AloneChatSharedObject::loadPartner(int uid, const rt::Value& entry) {
    // Noted before the role is pushed below, as the callback needs to know how things stood when
    // the read began.
    const bool listed = ChatData::isExistAloneRole(uid);
    std::weak_ptr<Read> weak = current();
    auto role = ChatRoleVO::serverDataToVO(uid, 1, [weak, listed, entry](std::shared_ptr<ChatRoleVO> vo) {
        auto read = weak.lock();
        // erase gives 0 for a uid no longer awaited, so a partner's lines are rebuilt at most once
        // per read.
        if (!read || read != current() || !read->waiting.erase(vo->uid)) return;
        // The stored flag is for partners new to the list; one already listed keeps the flag it
        // has.
        if (!listed) vo->isLook = entry[0].toInt();
        ChatData::Lines lines;
        for (size_t i = 1; i < entry.size(); ++i) {
            const rt::Value& line = entry[i];
            if (!line.isArray() || !line[0].isInt() || !line[1].isString()) continue;
            auto chat = ChatVO::serverDataToVO(lineOf(line[0].toInt(), line[1], *vo->baseRole));
            if (chat) lines.push_back(std::move(chat));
        }
        if (listed) ChatData::basicAloneData.erase(vo->uid);
        for (auto& line : lines) ChatData::addAloneLine(vo->uid, std::move(line));
        if (read->waiting.empty()) {
            rt::RunLoop::instance().cancel(read->timeOut);
            report();
        }
    });
    if (!listed) ChatData::aloneRoleVector.push_back(std::move(role));
}

void AloneChatSharedObject::report() {
    auto& read = current();
    if (read) {
        // One read counts once at the barrier, whichever path ends it.
        if (read->reported) return;
        read->reported = true;
    }
    DataManager::receiveInitData("aloneChatSharedObject");
}

void AloneChatSharedObject::writeDataToLocal(int targetUid, int sendUid, std::string_view desc) {
    const rt::Value& data = record();
    const std::string key = std::to_string(targetUid);
    // A missing or malformed entry starts as [0]. The first line "hi" from partner 7 thus leaves
    // [0, [7, "hi"]] under the key "7".
    if (!isEntry(data[key])) data.set(key, rt::Value::array({0}));
    const rt::Value& entry = data[key];
    // A new line puts the flag back to 0, whatever writeChangeState had set.
    entry.set(size_t{0}, 0);
    entry.push(rt::Value::array({sendUid, desc}));
    write();
}

void AloneChatSharedObject::writeRemoveDataToLoacl(int targetUid) {
    // Read straight from the store and not through record, so that a removal does not create a
    // record where there is none.
    localData = DataManager::readSharedObj(localKey);
    if (!localData.isObject()) return;
    rt::ValueObject* data = localData.asObject();
    if (data->remove(std::to_string(targetUid))) write();
}

void AloneChatSharedObject::writeChangeState(int targetUid, int state) {
    const rt::Value& entry = record()[std::to_string(targetUid)];
    // A partner without an entry gets none here, and an unchanged flag saves the write.
    if (!isEntry(entry) || entry[0].toInt() == state) return;
    entry.set(size_t{0}, state);
    write();
}
