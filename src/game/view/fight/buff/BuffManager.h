#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/data/vo/fightReport/AttackerReportVO.h"
#include "game/data/vo/fightReport/BuffReportVO.h"

class BuffList;

// Routes the buff records of a round report to the buff lists of the roles
// they name (team and seat). Records of a seat that holds no role are passed
// over, and every continuation still runs, so a round never waits on them.
class BuffManager {
public:
    using Records = std::vector<std::shared_ptr<BuffReportVO>>;

    // Each record on its own role at once, unsequenced.
    static void addBuff(const Records& records);
    // The records as one sequenced batch on the role of the first, then
    // playEnd; with no records playEnd runs at once.
    static void playBuff(const Records& records, std::function<void()> playEnd);
    static void playSpecialBuff(const AttackerReportVO& report, std::function<void()> end);
    static void removeBuffIcon(const Records& records);
    // Clears the icons of the attacker's first two stun and silence buffs.
    static void removeSpecialBuffIcon(const AttackerReportVO& report);

private:
    static BuffList* listOf(const std::string& team, int seat);
};
