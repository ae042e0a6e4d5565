#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "game/data/table/tableVO/CornucopiaTableVO.h"
#include "runtime/value/Value.h"

// "CornucopiaTable" by card id, rows [id, cardCost, dayGet]; loaded only in
// the simplified-script edition.
class CornucopiaTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "CornucopiaTable";

    static inline std::map<int, std::shared_ptr<CornucopiaTableVO>> data;

    static void init();
    static void onComplete(const rt::Value& table);
    static int getCardNumById(int id);
};
