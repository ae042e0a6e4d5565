/*
 * Holds the fixed table that ties fields of a VIP row to the messages and display style of their
 * line in the privileges list.
 */
#include "game/view/ui/active/vip/VipPrivilege.h"

#include "game/data/table/tableVO/VipTableVO.h"

// Expands to two initialisers, the field's name as text and a captureless lambda that reads it,
// which converts to the plain function pointer in read. The name must therefore match a VipTableVO
// member letter for letter.
#define FIELD(name) #name, [](const VipTableVO& r) { return static_cast<double>(r.name); }

// Returns one shared table, built on the first call. Place carries meaning, so rows can't be
// reordered or dropped: friendPass is never listed, yet it holds place 3 so that vitBuy at place 4
// keeps icon frame 5.
const std::array<VipPrivilege, 32>& VipPrivilege::all() {
    using S = Shown;
    static const std::array<VipPrivilege, 32> list = {{
        {FIELD(bulidListNum), 1018, S::SUM, 1050},
        {FIELD(bagBuy), 1019, S::ALONE, 1050},
        {FIELD(friendNumAdd), 1020, S::SUM, 1050},
        {FIELD(friendPass), 1021, S::NEVER, 738},
        {FIELD(vitBuy), 1022, S::SUM, 738},
        {FIELD(goldBuy), 1023, S::SUM, 1050},
        {FIELD(learnBuy), 1024, S::SUM, 738},
        {FIELD(instanceExp), 1025, S::PERCENT, 0},
        {FIELD(vipTaskRew), 1026, S::NEVER, 1051},
        {FIELD(lottery), 1027, S::SUM, 738},
        {FIELD(sweepPoint), 1028, S::SUM, 1052},
        {FIELD(arenaPlay), 1029, S::SUM, 738},
        {FIELD(arenaBuy), 1030, S::SUM, 738},
        {FIELD(qualityUpRate), 1031, S::PERCENT, 0},
        {FIELD(learnRefresh), 1032, S::SUM, 738},
        {FIELD(equipAddCd), 1033, S::FLAG, 0},
        {FIELD(towerFree), 1034, S::FLAG, 0},
        {FIELD(towerPay), 1035, S::SUM, 738},
        {FIELD(studyRate), 1036, S::PERCENT, 0},
        {FIELD(plantCd), 1037, S::PERCENT, 0},
        {FIELD(special), 1038, S::FLAG, 0},
        {FIELD(especial), 1039, S::FLAG, 0},
        {FIELD(reborn), 1040, S::SUM, 738},
        {FIELD(learnCd), 1041, S::PERCENT, 0},
        {FIELD(realationPoint), 1042, S::PERCENT, 758},
        {FIELD(vipCustomer), 1043, S::FIXED_SIX, 1050},
        {FIELD(vipCooker), 1044, S::FIXED_SIX, 1050},
        {FIELD(leagueTaskNum), 1045, S::SUM, 738},
        {FIELD(escortNum), 1046, S::SUM, 738},
        {FIELD(dailyTaskNum), 1047, S::SUM, 738},
        {FIELD(feedAnimalNum), 1048, S::SUM, 738},
        {FIELD(treatAnimalNum), 1049, S::SUM, 738},
    }};
    return list;
}

#undef FIELD
