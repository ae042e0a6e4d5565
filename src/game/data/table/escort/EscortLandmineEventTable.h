/*
 * Declares the shared event map with its fetch and its callback; there is no lookup method, so
 * readers search data and must expect a missing id.
 */
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "game/data/table/tableVO/EscortLandmineEventTableVO.h"
#include "runtime/value/Value.h"

// "escort_landmine_event_table" by event id, 15 positional columns.
class EscortLandmineEventTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "escort_landmine_event_table";

    static inline std::map<int, std::shared_ptr<EscortLandmineEventTableVO>> data;

    static void init();
    static void onComplete(const rt::Value& table);
};
