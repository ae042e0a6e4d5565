/*
 * Builds one round from the server's nested arrays in three steps that share a single new object:
 * summary, turns, then drops. Each step fills fields as it validates and returns false at the
 * first bad record, so a failed step can leave the object half filled. serverDataToVO then lets
 * that object go and returns null, which keeps a partial round from reaching the caller.
 */
#include "game/data/vo/fightReport/RoundReportVO.h"

#include "game/data/vo/fightReport/ReportRead.h"

std::shared_ptr<RoundReportVO> RoundReportVO::serverDataToVO(const rt::Value& arr) {
    if (!reportRead::isArrayOf(arr, 2)) return nullptr;
    auto vo = std::make_shared<RoundReportVO>();
    if (!vo->readSummary(arr[0]) || !vo->readTurns(arr[1]) || !vo->readDrops(arr[2])) return nullptr;
    return vo;
}

bool RoundReportVO::readSummary(const rt::Value& summary) {
    using namespace reportRead;
    if (!isArrayOf(summary, 6) || !summary[0].isInt() || !summary[1].isNumber() || !summary[2].isNumber() ||
        !summary[3].isInt() || !isFlag(summary[4]) || !isFlag(summary[5])) {
        return false;
    }
    round = summary[0].toInt();
    randomA = summary[1].toInt();
    randomB = summary[2].toInt();
    // The result comes before the two flags.
    result = summary[3].toInt();
    isTrueA = summary[4].toBool();
    isTrueB = summary[5].toBool();
    // A negative round is refused only after the fields are set; round 0 passes.
    return round >= 0;
}

bool RoundReportVO::readTurns(const rt::Value& turns) {
    using namespace reportRead;
    // Null passes for either list and stands for an empty one, so the loops below count on size()
    // being 0 for it.
    if (!isArrayOf(turns, 2) || !isList(turns[0]) || !isList(turns[1])) return false;
    const rt::Value& attackers = turns[0];
    for (size_t i = 0; i < attackers.size(); ++i) {
        auto attacker = AttackerReportVO::serverDataToVO(attackers[i]);
        if (!attacker) return false;
        attList.push_back(std::move(attacker));
    }
    const rt::Value& gains = turns[1];
    for (size_t i = 0; i < gains.size(); ++i) {
        auto gain = MpAdd::serverDataToVO(gains[i]);
        if (!gain) return false;
        mpAddList.push_back(std::move(gain));
    }
    return true;
}

bool RoundReportVO::readDrops(const rt::Value& drops) {
    using namespace reportRead;
    if (drops.isNullish()) return true;
    if (!drops.isArray()) return false;
    for (size_t i = 0; i < drops.size(); ++i) {
        const rt::Value& entry = drops[i];
        if (!isArrayOf(entry, 2) || !isSeat(entry[0]) || !entry[1].isArray()) return false;
        const rt::Value& prizes = entry[1];
        // An empty prize list leaves dropObj untouched: [3, []] after a filled entry for seat 3
        // keeps the earlier prizes.
        if (prizes.size() == 0) continue;
        // A later entry for the same seat replaces an earlier one.
        std::vector<std::shared_ptr<PrizeVO>> list;
        for (size_t k = 0; k < prizes.size(); ++k) {
            const rt::Value& p = prizes[k];
            if (!isArrayOf(p, 3) || !p[0].isNumber() || !p[1].isNumber() || !p[2].isNumber()) return false;
            list.push_back(std::make_shared<PrizeVO>(p[0].toInt(), p[1].toInt(), p[2].toInt()));
        }
        // Reached only after every prize of this entry has passed.
        dropObj[entry[0].toInt()] = std::move(list);
    }
    return true;
}
