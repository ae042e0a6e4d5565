/*
 * Declares the link rows by id together with the numbers that a link's main type is compared with.
 * The map is static and shared by all callers, and stays empty until onComplete has run.
 */
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "game/data/table/tableVO/LinkTableVO.h"
#include "runtime/value/Value.h"

// "link_table" by link id, rows [id, linkInfo, "main,sub"]: where an
// achievement's goto button leads. Main type 12 names no screen.
class LinkTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "link_table";

    // These values must match the numbers in the table's text. A main type that is missing reads
    // as 0, the same number as INSTANCE_0.
    static constexpr int INSTANCE_0 = 0, INSTANCE_1 = 1, SMITHY = 2, SOCIAL = 3, LINEUP = 4, EXCHANGE = 5,
                         PHARMACY = 6, SKILL = 7, ACU = 8, ROLE = 9, HERBALGARDEN = 10, HOTEL = 11,
                         ARENA = 13, QRQZ = 14, LEAGUEMINE = 15, ESCORT = 16, LEAGUEHOUSE = 17,
                         LEAGUESHOP = 18, LEAGUEELDER = 19, LEAGUEGOD = 20, LEAGUEWAR = 21, PARTNER = 22,
                         SYSTEM = 23, TARGER = 24, TASK = 25, LEAGUEAPPLY = 26, RECHARGE = 27, WORLD = 28,
                         DAILY_TASK = 29, INSTANCE = 30, HOUSE = 31;

    static inline std::map<int, std::shared_ptr<LinkTableVO>> data;

    static void init();
    static void onComplete(const rt::Value& table);
    static std::shared_ptr<LinkTableVO> getTableVO(int id);
};
