#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/event/EventManager.h"
#include "game/data/building/BuildingData.h"
#include "game/data/map/MapData.h"
#include "game/data/map/MapRoleData.h"
#include "game/data/map/RegData.h"
#include "game/data/map/RegVO.h"
#include "game/data/player/MyRegData.h"
#include "game/data/system/System.h"
#include "game/data/table/BuildingTable.h"
#include "game/data/table/MapTable.h"
#include "game/data/task/TaskData.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/Value.h"

// Small maps, region records and summaries for the world scene's tests,
// written in the forms the server sends them.
namespace worldtest {

// A mask of w x h cells, set where set(column, row) holds.
inline rt::Value mask(int w, int h, const std::function<bool(int, int)>& set) {
    auto bytes = std::make_shared<rt::ByteArray>();
    bytes->setLength(static_cast<size_t>((w * h + 7) / 8));
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            if (set(c, r)) bytes->data()[(r * w + c) / 8] |= static_cast<uint8_t>(1 << ((r * w + c) % 8));
    return rt::Value::array({w, h, rt::Value(bytes)});
}

struct Cell {
    int x, y, id;
    bool reverse;
    int depth;
};

// The building layer: cell x -> cell y -> [id, reverse, depth].
inline rt::Value buildings(std::initializer_list<Cell> cells) {
    rt::Value layer = rt::Value::object();
    for (const Cell& c : cells) {
        const std::string x = std::to_string(c.x);
        if (!layer.has(x)) layer.set(x, rt::Value::object());
        layer[x].set(std::to_string(c.y), rt::Value::array({c.id, c.reverse, c.depth}));
    }
    return layer;
}

// One map of the table: building cells, walk and cover masks, and the four
// carried numbers.
inline rt::Value entry(rt::Value building, rt::Value walk, rt::Value alpha = rt::Value::null()) {
    return rt::Value::array({std::move(building), std::move(walk), std::move(alpha), 1536, 1024, 100, 200});
}

// Puts a map into the table under key, as the table reader would.
inline void install(const std::string& key, const rt::Value& layers) {
    int malformed = 0;
    MapTable::data[key] = MapTable::readEntry(layers, malformed);
}

// A region layout whose walk mask is set everywhere but where blocked(c, r).
inline rt::Value regionMap(const std::function<bool(int, int)>& blocked = nullptr,
                           rt::Value building = rt::Value::object()) {
    return entry(std::move(building),
                 mask(768, 512, [&](int c, int r) { return !blocked || !blocked(c, r); }),
                 mask(768, 512, [](int c, int r) { return c < 10 && r < 10; }));
}

// A role summary of the given uid and sect.
inline rt::Value summary(int uid, int sect, const std::string& name = "Owner") {
    rt::Value arr = rt::Value::array();
    for (int i = 0; i < 27; ++i) arr.push(0);
    arr.set(0, uid);
    arr.set(1, name);
    arr.set(2, "");
    arr.set(4, sect);
    arr.set(19, "");
    arr.set(26, "");
    return arr;
}

// A region record as the server sends it.
inline rt::Value region(int uid, int rx, int ry, int sect = 1, rt::Value levels = rt::Value::array()) {
    return rt::Value::array(
        {uid, rx, ry, std::move(levels), rt::Value::array({11, 12, true, 13}), summary(uid, sect)});
}

inline void addBuildingRow(int id, int type, int layer = 0) {
    auto vo = std::make_shared<BuildingTableVO>();
    vo->type = type;
    vo->layer = layer;
    BuildingTable::data[id] = vo;
}

// The world scene's models as a login starts them, listening on the hub.
// The rest of the world is already at its start (ModelWorld).
inline void startWorldModels() {
    RegData::init();
    MapData::init();
    MapRoleData::init();
    BuildingData::init();
}

}  // namespace worldtest
