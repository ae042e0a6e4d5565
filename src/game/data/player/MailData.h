#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/vo/MailVO.h"
#include "runtime/value/Value.h"

// The mirror of the player's mailbox: every letter, split by sender kind
// (system letters have sender uid 0), and by id. Filled by the login list
// (which completes the model's part of the start-up data barrier, reported
// as "LetterData") and kept by the pushes of single letters. Deleting
// changes the mirror at once, before the server answers, and is not undone;
// taken attachments leave the letters with the server's answer.
//
// The heads-up display's mail notice shows on "letter_data_recv_right" with
// true and asks hasUnLookMail and hasItemUnreceved whether it may go.
class MailData {
public:
    static constexpr EventName UPDATA = "letter_data_update";
    static constexpr EventName RECV_RIGHT = "letter_data_recv_right";
    static constexpr EventName READ_RECV_INFO = "letter_data_read_recv_info";

    using Letters = std::vector<std::shared_ptr<MailVO>>;

    static inline Letters data;
    static inline Letters systemData;
    static inline Letters playerData;
    static inline std::unordered_map<int, std::shared_ptr<MailVO>> dataPool;
    // The login list held an unread letter.
    static inline bool isRecv = false;

    static void init();
    // Unread before read, later before earlier.
    static void allSoft();
    // callBack gets the reply [result]: 0 no player has that name.
    static void sendMail(std::string_view roleName, std::string_view title, std::string_view info,
                         std::function<void(const rt::Value&)> callBack);
    static void delMail(const Letters& letters, std::function<void()> callBack);
    // callBack hears whether the server handed the attachments over.
    static void getItem(const Letters& letters, std::function<void(bool)> callBack);
    static void setLook(int id);
    static bool hasUnLookMail();
    static bool hasItemUnreceved();
    static void delRecvRight();

private:
    static void onLoginList(const rt::Value& letters);
    static void onLetter(const rt::Value& letter);
    static void add(std::shared_ptr<MailVO> vo);
};
