#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/LeagueFightLogVO.h"
#include "game/data/vo/LeagueLogVO.h"
#include "game/data/vo/LeagueMemberVO.h"
#include "game/data/vo/LeagueVO.h"
#include "runtime/value/Value.h"

// The player's guild as the server last told it: the standing (none,
// applicant, member), the own guild's record, its members and applicants,
// the guild and war logs, and one shared list of other guilds that every
// fetch replaces. The requests of message 1090 go through here; replies come
// back unchanged to the caller, and the model itself acts only on leaving,
// removal and disbanding. Every road on which the guild is lost ends in
// LEAGUE_DISAPPEAR.
//
// The first two of the login's state (7) and member list (20) pushes report
// "LeagueData" to the start-up data barrier.
class LeagueData {
public:
    using Reply = std::function<void(const rt::Value& reply)>;
    using Done = std::function<void()>;
    using Members = std::vector<std::shared_ptr<LeagueMemberVO>>;

    static constexpr EventName LEAGUE_DISAPPEAR = "leagueDataLeagueDisappear";
    static constexpr EventName LEAGUE_UPDATE = "leagueDataUpdate";
    static constexpr EventName LEAGUE_MEMBER_UPDATE = "leagueDataMemUpdate";
    static constexpr EventName BE_KICKED = "leagueDataBeKicked";
    static constexpr EventName RECV_APPLY = "leagueDataRecvApply";
    // The shrine logs drop the lines of a member who left.
    static constexpr EventName PRAY_EXIT_UPDATE_LOG = "pray_exit_update_log";

    // Overwritten by rows 2 and 33 of the price table.
    static inline int SPEND_CREATE = 50;
    static inline int CREATE_LV = 30;

    static inline std::shared_ptr<LeagueVO> selfLeagueVO;
    static inline std::shared_ptr<LeagueMemberVO> selfMemberVO;
    static inline int leagueId = 0;
    // 0 none, 1 member, 2 applicant.
    static inline int memberState = 0;
    static inline Members memberList;
    static inline Members applyMemberList;
    // Every member or applicant record seen this login, by uid.
    static inline std::map<int, std::shared_ptr<LeagueMemberVO>> dataKeyObj;
    static inline bool isRecvApply = false;
    static inline std::vector<std::shared_ptr<LeagueVO>> leagueListData;
    static inline std::vector<std::shared_ptr<LeagueLogVO>> leagueLogListData;
    static inline std::map<int, std::shared_ptr<BaseRoleVO>> leagueLogData;
    static inline std::set<int> leagueLogUidObj;
    static inline std::vector<std::shared_ptr<LeagueFightLogVO>> leagueFightLogList;
    static inline bool isInit = false;
    static inline int initNum = 0;

    static void init();

    // Every guild into leagueListData, without those at war (isExcludeFight)
    // and the own one (isExcludeSelf).
    static void sendGetLeague(Done callBack, bool isExcludeSelf = false, bool isExcludeFight = false);
    static void sendGetMyCampLeague(Done callBack);
    // Only while the player has a guild; callBack runs on the next member
    // change of any kind.
    static void sendGetMember(Done callBack = nullptr);
    static void applyAddLeague(int id, Reply callBack);
    static void createLeague(std::string_view leagueName, Reply callBack);
    static void exit(Reply callBack);
    static void disband(Reply callBack);
    static void agreeApply(int uid, Reply callBack);
    static void ignoreApply(int uid, Reply callBack);
    static void kickOut(int uid, Reply callBack);
    static void appoint(int uid, int type, Reply callBack);
    static void getPay(Reply callBack);
    static void edit(std::string_view str, Reply callBack);
    // The log, then the summaries of the roles it names that were not looked
    // up before this login.
    static void getLeagueLog(Done callBack);
    static void getLeaueFightLog(Done callBack);

    static void softLeagueLv(bool isUp);
    static void softLeagueStrength(bool isUp);
    static void softNum(bool isUp);
    static void softLeagueFight();
    static void softLv(bool isUp);
    static void softMemLv(bool isUp);
    static void softMemTime(bool isUp);
    static void softContribution(bool isUp);
    static void softMemStren(Members& list, bool isUp);
    static void softPos();

    static void delApplyList(const rt::Value& arr);
    static void delMembemList(const LeagueMemberVO& vo);
    static void addMembemList(const std::shared_ptr<LeagueMemberVO>& vo);
    static bool isApplyMem(const LeagueMemberVO& vo);
    static bool posVacancy(int pos);

private:
    static void changeInorganization();
    static void countInit();
    static void updateSelfLeague(const rt::Value& state);
    static void recvMemList(const rt::Value& list);
    static void memUpdate(const rt::Value& arr);
    static void recvDelApply(const rt::Value& arr);
    static void recvLeagueUpdate(const rt::Value& arr);
    static void recvDisband(const rt::Value& payload);
    static void byExit(const rt::Value& arr);
    static void fillLeagueList(const rt::Value& list, bool isExcludeSelf, bool isExcludeFight);
    static void lost(bool kicked, bool byServer, int msg);
    static void request(int type, Reply callBack);
};
