#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/event/EventName.h"
#include "runtime/value/Value.h"

class MapWildNpcInfo;
class WildNpcView;

// One WildNpcView for each wild NPC record, made on "add_map_npc" (and
// announced with "add_wild_view_event") and disposed on "del_map_npc".
class WildNpcManager {
public:
    static constexpr EventName ADD_WILD_VIEW_EVENT = "add_wild_view_event";

    // Keyed by the record itself: a record keeps its identity while the
    // server refreshes it in place.
    static inline std::unordered_map<const MapWildNpcInfo*, std::shared_ptr<WildNpcView>> POOL;
    // The monster last tapped; the monster dialog reads it.
    static inline std::shared_ptr<MapWildNpcInfo> currentInfo;

    static void init();
    static void start();
    static void stop() {}

private:
    static void add(const std::shared_ptr<MapWildNpcInfo>& info);
    static void onAdd(const rt::Value& payload);
    static void onDel(const rt::Value& payload);
};
