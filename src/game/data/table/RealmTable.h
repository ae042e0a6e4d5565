#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "game/data/table/tableVO/RealmTableVO.h"
#include "runtime/value/Value.h"

// The realm steps "realm_table" by main level, then minor level; no value
// until loaded, rebuilt whole from each arrival.
class RealmTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "realm_table";

    static inline std::optional<std::map<int, std::map<int, std::shared_ptr<RealmTableVO>>>> data;

    static void init();
    static void onTable(const rt::Value& table);
    static std::shared_ptr<RealmTableVO> getVO(int layer, int lv);
    // The step after (layer, lv): (layer + 1, 1) from minor level 3, else
    // (layer, lv + 1). Null past the top: the end of the realm.
    static std::shared_ptr<RealmTableVO> getNext(int layer, int lv);
};
