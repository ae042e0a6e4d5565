#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/vo/BaseRoleVO.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// One guild, read from its 22-element positional form. The own guild's
// record is read again in place when the server pushes a change, so a screen
// that holds it stays current.
class LeagueVO : public rt::Object {
public:
    static constexpr size_t SERVER_SIZE = 22;

    int leagueId = 0;
    std::string leagueName;
    // Also the guild hall's level and the key of the guild level table.
    int leagueLv = 0;
    int leagueExp = 0;
    int leagueNum = 0;
    // 1 the best.
    int leagueRank = 0;
    int leagueStrength = 0;
    // Building upgrades and avoid-war protection are paid from it.
    int leagueWealth = 0;
    int leagueCharge = 0;
    int leagueDebt = 0;
    int leaguePayTime = 0;
    int leaguefeeFlag = 0;
    int leagueCreateTime = 0;
    std::shared_ptr<BaseRoleVO> createBaseRole;
    std::shared_ptr<BaseRoleVO> bossBaseRole;
    std::string leagueNotice;
    std::string leagueBrief;
    int leagueInfoState = 0;
    // Server seconds: end of the loss protection and of the bought avoid-war
    // protection.
    int loseProTime = 0;
    int avoidWarTime = 0;
    // 0 while the guild is in no war.
    int fightState = 0;
    // One signed value per mine plot, largest first.
    std::vector<int> mineList;

    // Whether arr has the guild's form, summaries included; readers test it
    // before they fill anything.
    static bool isServerForm(const rt::Value& arr);
    // Fills vo, or a new record when vo is null; null, and nothing filled,
    // for a value not of the form.
    static std::shared_ptr<LeagueVO> serverDataToVO(const rt::Value& arr,
                                                    std::shared_ptr<LeagueVO> vo = nullptr);
};
