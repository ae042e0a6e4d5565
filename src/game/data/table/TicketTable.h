#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "game/data/table/tableVO/TicketVO.h"
#include "runtime/value/Value.h"

// "ticket_table" by lottery type, rows [type, "a,item,...", "n,p;n,p;..."].
// It does not count towards the tables the start-up waits for.
class TicketTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "ticket_table";

    static inline std::map<int, std::shared_ptr<TicketVO>> data;

    static void init();
    static void onComplete(const rt::Value& table);
};
