/*
 * Keeps the player's letters and carries out the mail requests. Each letter is one shared object
 * standing in data, in either systemData or playerData, and in dataPool by id, so a change to it
 * shows everywhere, while adding and removing must touch all of these. The login list fills them,
 * single pushes add or refill a letter, and UPDATA, RECV_RIGHT and READ_RECV_INFO tell listeners
 * what happened.
 */
#include "game/data/player/MailData.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/event/EventManager.h"
#include "game/manager/store/DataManager.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/MailPack.h"
#include "runtime/io/Log.h"

namespace {

void dropped(int type, std::string_view why) {
    rt::log("data", "MailData dropped message 1041 type " + std::to_string(type) + ": " + std::string(why));
}

// Unread letters come first, and within each group the newest: an unread letter of time 10 stands
// before a read one of time 99.
bool mailOrder(const std::shared_ptr<MailVO>& a, const std::shared_ptr<MailVO>& b) {
    if (a->isLook != b->isLook) return !a->isLook;
    return a->time > b->time;
}

// Compares the pointers, not the ids, so it removes only this very object.
void removeFrom(MailData::Letters& list, const std::shared_ptr<MailVO>& vo) {
    list.erase(std::remove(list.begin(), list.end(), vo), list.end());
}

std::vector<int> idsOf(const MailData::Letters& letters) {
    std::vector<int> ids;
    for (const auto& vo : letters) ids.push_back(vo->id);
    return ids;
}

}  // namespace

void MailData::init() {
    data.clear();
    systemData.clear();
    playerData.clear();
    dataPool.clear();
    isRecv = false;
    DataManager::addReceiveInitData();
    EventManager::addEventListener(MailPack::eventOf(MailPack::GET_DATA),
                                   rt::listener(&MailData::onLoginList));
    EventManager::addEventListener(MailPack::eventOf(MailPack::UPDATA), rt::listener(&MailData::onLetter));
}

void MailData::add(std::shared_ptr<MailVO> vo) {
    dataPool[vo->id] = vo;
    (vo->uid == 0 ? systemData : playerData).push_back(vo);
    data.push_back(std::move(vo));
}

void MailData::onLoginList(const rt::Value& letters) {
    if (!letters.isArray()) return dropped(MailPack::GET_DATA, "not a list of letters");
    for (size_t i = 0; i < letters.size(); ++i) {
        auto vo = MailVO::serverDataToVO(letters[i]);
        if (!vo) {
            dropped(MailPack::GET_DATA, "letter " + std::to_string(i) + " is not a letter");
            continue;
        }
        // A second letter of one id would stand twice in the lists.
        if (dataPool.count(vo->id)) continue;
        // Read before the move, which leaves vo empty.
        const bool unread = !vo->isLook;
        add(std::move(vo));
        // However many unread letters the list holds, isRecv lets RECV_RIGHT out once.
        if (unread && !isRecv) {
            isRecv = true;
            EventManager::dispatchEvent(RECV_RIGHT, true);
        }
    }
    DataManager::receiveInitData("LetterData");
}

void MailData::onLetter(const rt::Value& letter) {
    if (!MailVO::isServerForm(letter)) return dropped(MailPack::UPDATA, "not a letter");
    auto known = dataPool.find(letter[0].toInt());
    if (known == dataPool.end()) {
        add(MailVO::serverDataToVO(letter));
        allSoft();
        EventManager::dispatchEvent(RECV_RIGHT, true);
    } else {
        // Refills the object the lists already share, so no list needs changing. A known letter
        // raises no RECV_RIGHT and is not sorted anew.
        MailVO::serverDataToVO(letter, known->second);
    }
    EventManager::dispatchEvent(UPDATA, true);
}

void MailData::allSoft() {
    for (Letters* list : {&data, &systemData, &playerData})
        std::stable_sort(list->begin(), list->end(), mailOrder);
}

void MailData::sendMail(std::string_view roleName, std::string_view title, std::string_view info,
                        std::function<void(const rt::Value&)> callBack) {
    ReplyWait::once(MailPack::eventOf(MailPack::SEND_MAIL), std::move(callBack));
    MailPack::sendMail(roleName, title, info);
}

// The letters leave the lists at once, before the request is sent; UPDATA follows the removal, and
// READ_RECV_INFO waits for the reply.
void MailData::delMail(const Letters& letters, std::function<void()> callBack) {
    // The caller's list may be one of ours, which the removal changes.
    const Letters gone = letters;
    for (const auto& vo : gone) {
        dataPool.erase(vo->id);
        removeFrom(data, vo);
        removeFrom(vo->uid == 0 ? systemData : playerData, vo);
    }
    EventManager::dispatchEvent(UPDATA, true);
    ReplyWait::once(MailPack::eventOf(MailPack::DEL_MAIL),
                    [callBack = std::move(callBack)](const rt::Value&) {
                        if (callBack) callBack();
                        EventManager::dispatchEvent(READ_RECV_INFO, true);
                    });
    MailPack::delMail(idsOf(gone));
}

// The attachments leave the letters only once the server has handed them
// over: a refused take (the bag is full) leaves them to be taken later. The
// mail group answers 0 for a refusal, as it does for a letter it could not
// send.
void MailData::getItem(const Letters& letters, std::function<void(bool)> callBack) {
    // The copy travels into the reply handler and keeps the letters alive until then, even if they
    // are deleted meanwhile.
    const Letters taking = letters;
    ReplyWait::once(MailPack::eventOf(MailPack::GET_ITEM),
                    [taking, callBack = std::move(callBack)](const rt::Value& reply) {
                        // Only a list starting with the number 0 is a refusal; a reply of any
                        // other form counts as taken and clears the attachments.
                        const bool taken = !(reply.isArray() && reply[0].isNumber() && reply[0].toInt() == 0);
                        if (taken)
                            for (const auto& vo : taking) vo->data.clear();
                        // Runs after the clearing and before the events, so the caller already
                        // sees the letters as the take left them.
                        if (callBack) callBack(taken);
                        EventManager::dispatchEvent(UPDATA, true);
                        EventManager::dispatchEvent(READ_RECV_INFO, true);
                    });
    MailPack::getItem(idsOf(taking));
}

// Only tells the server; isLook is not changed here.
void MailData::setLook(int id) {
    MailPack::setLook(id);
}

bool MailData::hasUnLookMail() {
    return std::any_of(data.begin(), data.end(), [](const auto& vo) { return !vo->isLook; });
}

// Attachments count whether or not the letter has been read.
bool MailData::hasItemUnreceved() {
    return std::any_of(data.begin(), data.end(), [](const auto& vo) { return !vo->data.empty(); });
}

// Sends the same event as a new letter does, but with false. The letters and isRecv stay as they
// are.
void MailData::delRecvRight() {
    EventManager::dispatchEvent(RECV_RIGHT, false);
}
