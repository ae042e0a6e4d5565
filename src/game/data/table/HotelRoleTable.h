/*
 * Declares one map of shared rows for the whole program; onTable replaces its contents, so a
 * lookup before the first table finds no guest.
 */
#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "game/data/table/tableVO/HotelRoleTableVO.h"
#include "runtime/value/Value.h"

// The inn's guests "hotel_role_table" by id.
class HotelRoleTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "hotel_role_table";

    static inline std::unordered_map<int, std::shared_ptr<HotelRoleTableVO>> data;

    static void init();
    static void onTable(const rt::Value& table);
};
