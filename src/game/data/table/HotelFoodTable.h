/*
 * Declares one map shared by the whole program, which stays empty until onTable first runs and is
 * emptied again at each later run.
 */
#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "game/data/table/tableVO/HotelFoodTableVO.h"
#include "runtime/value/Value.h"

// The inn's dishes "hotel_food_table" by id.
class HotelFoodTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "hotel_food_table";

    static inline std::unordered_map<int, std::shared_ptr<HotelFoodTableVO>> data;

    static void init();
    static void onTable(const rt::Value& table);
};
