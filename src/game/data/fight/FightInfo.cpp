/*
 * Gives range-checked access to a fight's reports and roles, answering null for a round, turn or
 * seat that does not exist.
 */
#include "game/data/fight/FightInfo.h"

std::shared_ptr<RoundReportVO> FightInfo::report(int n) const {
    if (n < 0 || static_cast<size_t>(n) >= fightReportList.size()) return nullptr;
    return fightReportList[static_cast<size_t>(n)];
}

bool FightInfo::setReport(std::shared_ptr<RoundReportVO> report) {
    if (!report || report->round < 0 || report->round > MAX_ROUND) return false;
    const auto at = static_cast<size_t>(report->round);
    // Rounds may arrive with gaps: a first report for round 3 grows the list to four slots and
    // leaves 0 to 2 null. A second report for a round replaces the first.
    if (fightReportList.size() <= at) fightReportList.resize(at + 1);
    fightReportList[at] = std::move(report);
    return true;
}

std::shared_ptr<AttackerReportVO> FightInfo::attacker(int n, size_t count) const {
    auto r = report(n);
    if (!r || count >= r->attList.size()) return nullptr;
    return r->attList[count];
}

std::shared_ptr<FightRoleBaseVO> FightInfo::role(std::string_view team, int seat) const {
    if (seat < 1 || seat >= static_cast<int>(ROLE_MAX)) return nullptr;
    if (team == "a") return teamA[static_cast<size_t>(seat)];
    if (team == "b") return teamB[static_cast<size_t>(seat)];
    return nullptr;
}

void FightInfo::setupBossVO() {
    bossBaseVO = nullptr;
    // Seats are walked upwards, so the last match wins.
    for (const auto& role : teamB) {
        if (role && role->bossBar > 0) bossBaseVO = role;
    }
}
