#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/vo/ChatRoleVO.h"
#include "game/data/vo/ChatVO.h"
#include "runtime/value/Value.h"

// The chat of one login: every line received, filed per channel (1 team,
// 2 camp, 3 world, 4 guild, 5 system, 6 horn and the all-view list), the
// private partners and their lines, and the feeds other screens read (the
// marquee's raw lines, the horn queue, the system-notice queue).
//
// Raw lines are filed as they come and never changed; views cut them into
// display lines lazily, each view from its own cut index on, so nothing is
// cut twice. Sending is fire-and-forget: the player's own lines come back
// from the server like everyone's. showSystemInfo is the one way for a
// feature to write a line into chat and the marquee; the caller composes it
// with StringUtil::compose, which escapes any player's name in it.
//
// Private lines also go to the device (AloneChatSharedObject). The server
// echoes the player's own private line with the player as sender and no word
// of the partner, so each private send is remembered, in order, and its echo
// is filed under the partner it went to.
class ChatData {
public:
    static constexpr int TEAM_CHANNEL_ID = 1;
    static constexpr int CAMP_CHANNEL_ID = 2;
    static constexpr int WORLD_CHANNEL_ID = 3;
    static constexpr int GANG_CHANNEL_ID = 4;
    static constexpr int SYSTEM_CHANNEL_ID = 5;
    static constexpr int HORN_CHANNEL_ID = 6;
    static constexpr int ALONE_CHAT_CHANNEL_ID = 7;

    static constexpr EventName CHAT_UPDATE = "chat_update";
    static constexpr EventName CHAT_MARQUEE_UPDATE = "chat_marquee_update";
    static constexpr EventName INPUTTXT = "inputTxt";
    // A system notice is to scroll across the top; payload: its HTML.
    static constexpr EventName SHOW_SYSTEM_NOTICE = "chat_show_system_notice";
    // Shorter names of the two, kept for the callers that read them.
    static constexpr std::string_view UPDATE = CHAT_UPDATE;
    static constexpr std::string_view MARQUEE_UPDATE = CHAT_MARQUEE_UPDATE;

    using Lines = std::vector<std::shared_ptr<ChatVO>>;

    // Channel id -> [label, label colour].
    static inline std::map<int, std::array<std::string, 2>> OUTPUT_CHANNE;
    // Channels 1 to 6; list 6 is also the all-view list.
    static inline std::map<int, Lines> basicData;
    static inline std::map<int, int> basicDataIndex;
    static inline std::map<int, Lines> data;
    static inline Lines marqueeBasicData;
    static inline int marqueeBasicDataIndex = 0;
    static inline Lines marqueeData;
    static inline Lines hornList;
    // The server's notices (markup) for the notice bar; the head scrolls.
    static inline std::vector<std::string> systemNoticList;
    // Partner uid -> raw private lines, cut index, display lines.
    static inline std::map<int, Lines> basicAloneData;
    static inline std::map<int, int> basicAloneDataIndex;
    static inline std::map<int, Lines> aloneData;
    static inline std::vector<std::shared_ptr<ChatRoleVO>> aloneRoleVector;
    static inline int aloneSelectUid = 0;

    // Prices the server's price table overwrites; not reset by init.
    static inline int WORLD_SPEND = 50;
    static inline int HORN_SPEND = 10;

    static void init();

    static void showSystemInfo(std::string msg);
    static void sendInfo(int channelId, std::string_view str);
    // To uid, or by name when uid is -1.
    static void sendAloneInfo(std::string_view str, int uid = -1, std::string_view name = {});
    static std::shared_ptr<ChatVO> getNewChatVo(std::string msg, int outputChannelId);
    static std::shared_ptr<ChatVO> clone(const ChatVO& vo);
    static bool isExistAloneRole(int uid);
    static void setLook(int uid, int state);
    static std::string getCampColor(int camp);
    // The first unread partner's uid, or -1.
    static int checkAloneChat();

    // Files one raw private line under partner (creating its list); used by
    // the private-chat store when it rebuilds a partner's lines.
    static void addAloneLine(int partner, std::shared_ptr<ChatVO> line);

private:
    struct PendingSend {
        int uid;
        std::string name;
    };

    static void onChannelLine(const rt::Value& line);
    static void onAloneLine(const rt::Value& line);
    static void onAloneBatch(const rt::Value& lines);
    static void onSystemNotice(const rt::Value& text);
    static void onHornBack(const rt::Value& report);
    static void fileAlone(const std::shared_ptr<ChatVO>& vo, int partner, int readFlag);
    static void fileEcho(const std::shared_ptr<ChatVO>& vo);
    static void dispatchUpdates();

    static inline std::deque<PendingSend> pendingSends_;
};
