#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/data/table/tableVO/MapTableVO.h"
#include "runtime/value/Value.h"

// The map table "map_table": the layouts of every walkable map, by map key.
// World regions use their owner's sect as the key (0 the shared home region,
// 5 also every ownerless region, other numbers the players' sects); "11" is
// the guild map, "12" the world-boss map.
//
// The table comes through the versioned table fetch (message 1003, type 1) as
// AMF3 and is decoded by the runtime's reader with its limits. Each map is
// then read into a MapTableVO, layer by layer: a layer that is missing or of
// the wrong form gives an empty layer, a building cell that is not
// [id, reverse, depth] under whole-number keys is left out, and either is
// logged with the map key, so a damaged table cannot crash the scene.
class MapTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "map_table";

    static constexpr int BUILDING = 0;
    static constexpr int WALK = 1;
    static constexpr int ALPHA = 2;
    static constexpr int CENTER_X = 3;
    static constexpr int CENTER_Y = 4;
    static constexpr int INIT_X = 5;
    static constexpr int INIT_Y = 6;

    static constexpr std::string_view GUILD_KEY = "11";
    static constexpr std::string_view BOSS_KEY = "12";

    using Data = std::unordered_map<std::string, std::shared_ptr<MapTableVO>>;

    static inline Data data;

    // Starts the fetch through MapPack.
    static void init();
    // The loader's callback: reads every map, then counts the table in.
    static void onTable(const rt::Value& table);

    // The map under a key, or null.
    static std::shared_ptr<MapTableVO> getEntry(std::string_view key);
    static std::shared_ptr<MapTableVO> getEntry(int sect);

    // One map from its seven layers; what is malformed is left empty and
    // counted in `malformed`.
    static std::shared_ptr<MapTableVO> readEntry(const rt::Value& layers, int& malformed);
    // A mask of the form [width, height, bytes] with enough bytes for its
    // cells, or an empty array.
    static rt::Value readMask(const rt::Value& mask);
};
