#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/vo/FightRoleBaseVO.h"
#include "game/data/vo/LineupVO.h"
#include "runtime/value/Value.h"

class PartnerVO;

// The formations (message 1006), the one in use, and the fighting party
// teamVector: every role that may stand in a cell, with its fight record. The
// player stands at index 0 once the first party message is in, whatever
// order that message and the login roster arrive in; behind the player stand
// the teammates and the ready partners that aid nobody, by strength
// descending. A partner's member is the partner's own fight record object,
// so the party sees each refill.
//
// init runs at each login: it empties the party, joins the start-up barrier
// (the first party message reports) and listens for the pushes. Every later
// party message rebuilds the party and empties, in every formation, the
// cells of roles no longer in it. Queries on the formation in use answer as
// for an empty formation while usingServerId names none.
class LineupData {
public:
    static constexpr EventName UPDATE = "lineup_data_update";
    static constexpr int MSG_NO_TEAMER = 191;

    using Role = std::shared_ptr<FightRoleBaseVO>;

    static inline std::vector<std::shared_ptr<LineupVO>> data;
    static inline std::unordered_map<int, std::shared_ptr<LineupVO>> dataServerIdKey;
    static inline int usingServerId = 0;
    // The player's own role first, then the others; empty before the first
    // party message or roster.
    static inline std::vector<Role> teamVector;

    static void init();

    // Sends the cells when the formation has a change pending; otherwise
    // calls back at once.
    static void sendChangeLineup(const std::shared_ptr<LineupVO>& lineupVo,
                                 std::function<void()> callBack = nullptr);
    static void sendUseLineup(int serverId);
    // Swaps two cells (1 to 9); other indices change nothing.
    static void changeSiteUid(LineupVO& lineupVo, int index1, int index2);
    static Role getFightRoleVo(int uid);
    static void setBattle(const LineupVO& lineupVo);
    static bool isBattle(int uid);
    static int getTeamStrengh();
    static bool isEnoughBlood();
    static int getTeamNumOnline();
    static int getPartnerNumOnline();
    static std::string getTeamerName();
    static void addPartnerToTeam(const std::vector<int>& serverIds, bool isSort);
    static void addOnePartnerToTeam(const std::shared_ptr<PartnerVO>& vo);
    static void delPartnerFromTeam(const std::shared_ptr<PartnerVO>& vo);
    // -1, 1 or 0: strength descending.
    static int sortOn(const Role& role1, const Role& role2);
    // The formation in use; null while usingServerId names none.
    static std::shared_ptr<LineupVO> usingLineup();

    static void reset();

private:
    static void onUpdateOne(const rt::Value& payload);
    static void onUpdateAll(const rt::Value& payload);
    static void onParty(const rt::Value& payload);
    static void onPartyHp(const rt::Value& payload);
    static void sortTeam();
    static bool inCell(const LineupVO& lineup, int uid);

    static inline bool isInit = false;
};
