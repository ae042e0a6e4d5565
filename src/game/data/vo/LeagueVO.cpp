/*
 * Reads a whole guild, its two role summaries and its mine plots. isServerForm settles whether the
 * array can be used, and serverDataToVO writes only after it agrees, so a guild on screen is not
 * left half updated.
 */
#include "game/data/vo/LeagueVO.h"

#include <algorithm>
#include <functional>

#include "game/data/table/TableRows.h"

bool LeagueVO::isServerForm(const rt::Value& arr) {
    if (!arr.isArray() || arr.size() < SERVER_SIZE) return false;
    // The positions left out are the three texts (1, 15, 16), which are not checked, and the two
    // summaries (13, 14) and the plot list (21), which are tested below.
    for (size_t i : {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 18, 19, 20}) {
        if (!arr[i].isNumber()) return false;
    }
    if (!arr[21].isArray()) return false;
    // An empty plot list passes; a single entry that is not a number rejects the guild.
    for (size_t i = 0; i < arr[21].size(); ++i) {
        if (!arr[21][i].isNumber()) return false;
    }
    return BaseRoleVO::isServerForm(arr[13]) && BaseRoleVO::isServerForm(arr[14]);
}

std::shared_ptr<LeagueVO> LeagueVO::serverDataToVO(const rt::Value& arr, std::shared_ptr<LeagueVO> vo) {
    if (!isServerForm(arr)) return nullptr;
    if (!vo) vo = std::make_shared<LeagueVO>();
    vo->leagueId = arr[0].toInt();
    vo->leagueName = TableRows::text(arr[1]);
    vo->leagueLv = arr[2].toInt();
    vo->leagueExp = arr[3].toInt();
    vo->leagueNum = arr[4].toInt();
    vo->leagueRank = arr[5].toInt();
    vo->leagueStrength = arr[6].toInt();
    vo->leagueWealth = arr[7].toInt();
    vo->leagueCharge = arr[8].toInt();
    vo->leagueDebt = arr[9].toInt();
    vo->leaguePayTime = arr[10].toInt();
    vo->leaguefeeFlag = arr[11].toInt();
    vo->leagueCreateTime = arr[12].toInt();
    vo->createBaseRole = BaseRoleVO::serverDataToVO(arr[13], vo->createBaseRole);
    vo->bossBaseRole = BaseRoleVO::serverDataToVO(arr[14], vo->bossBaseRole);
    vo->leagueNotice = TableRows::text(arr[15]);
    vo->leagueBrief = TableRows::text(arr[16]);
    vo->leagueInfoState = arr[17].toInt();
    vo->loseProTime = arr[18].toInt();
    vo->avoidWarTime = arr[19].toInt();
    vo->fightState = arr[20].toInt();
    // A reused record still holds the plots of its last read; without the clear the new ones would
    // be added to them.
    vo->mineList.clear();
    for (size_t i = 0; i < arr[21].size(); ++i) vo->mineList.push_back(arr[21][i].toInt());
    // Sent as -3, 5, 0 the plots end as 5, 0, -3, so an index here does not tell the position in
    // the message.
    std::sort(vo->mineList.begin(), vo->mineList.end(), std::greater<int>());
    return vo;
}
