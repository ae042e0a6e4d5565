#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/data/vo/FightRoleBaseVO.h"
#include "game/data/vo/fightReport/AttackerReportVO.h"
#include "game/data/vo/fightReport/RoundReportVO.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// One fight: its header, both teams by seat, and its round reports by round
// number (index 0 holds nothing).
class FightInfo : public rt::Object {
public:
    // Slots of a team list: seats 1 to 9, slot 0 stays empty.
    static constexpr size_t ROLE_MAX = 10;
    // Rounds a fight may have. A report numbered beyond is no fight of this
    // game, and storing it would grow the list without bound.
    static constexpr int MAX_ROUND = 999;

    using Team = std::array<std::shared_ptr<FightRoleBaseVO>, ROLE_MAX>;

    // The round being played or last received.
    int round = 0;
    // 0 chosen by the region the player stands in, 99 the arena.
    int fightBg = 0;
    int fightId = 0;
    std::vector<std::shared_ptr<RoundReportVO>> fightReportList{nullptr};
    Team teamA{};
    Team teamB{};
    // Held as received; nothing reads them.
    rt::Value teamABuffList;
    rt::Value teamBBuffList;
    // The team-b role whose HP the boss bar shows.
    std::shared_ptr<FightRoleBaseVO> bossBaseVO;
    int type = 1;
    // In a real-time fight the uids of team a's and team b's players.
    int mainUid = 0;
    int targetUid = 0;
    // The player is team a's: true for every fight that is not real-time.
    bool isMain = true;

    // The report of round n, or null.
    std::shared_ptr<RoundReportVO> report(int n) const;
    // Stores a report at its own round; false for a round out of range.
    bool setReport(std::shared_ptr<RoundReportVO> report);
    // The count-th turn (from 0) of round n, or null past its end.
    std::shared_ptr<AttackerReportVO> attacker(int n, size_t count) const;
    // The role of team "a" or "b" in seat 1 to 9, or null.
    std::shared_ptr<FightRoleBaseVO> role(std::string_view team, int seat) const;

    // The team-b role in the highest seat with a boss bar becomes the boss.
    void setupBossVO();
};
