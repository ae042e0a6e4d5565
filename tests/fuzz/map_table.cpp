// The map table's reader and the walk, cover and building code that reads
// its maps, on any AMF3 body: every map must come out with masks that are
// empty or hold enough bytes for their cells, and no lookup at any point of
// any scene may read outside them or fail.
//
// Input: the table body as AMF3 (what remains after inflating the reply).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/event/EventManager.h"
#include "game/data/building/BuildingData.h"
#include "game/data/map/MapData.h"
#include "game/data/map/RegData.h"
#include "game/data/map/RegVO.h"
#include "game/data/table/MapTable.h"
#include "game/manager/store/TableManager.h"
#include "runtime/codec/Amf3.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"

namespace {

void checkMask(const rt::Value& mask) {
    if (mask.size() == 0) return;
    const rt::ByteArray* bytes = mask[2].asBytes();
    if (!bytes || mask[0].toInt() < 1 || mask[1].toInt() < 1) __builtin_trap();
    if (static_cast<int64_t>(bytes->length()) * 8 < int64_t{mask[0].toInt()} * mask[1].toInt())
        __builtin_trap();
}

rt::Value owner(int sect) {
    rt::Value arr = rt::Value::array();
    for (int i = 0; i < 27; ++i) arr.push(0);
    arr.set(0, 9);
    arr.set(1, "o");
    arr.set(2, "");
    arr.set(4, sect);
    arr.set(19, "");
    return arr;
}

constexpr int32_t POINTS[][2] = {{0, 0},
                                 {4, 4},
                                 {-1, -1},
                                 {3071, 2047},
                                 {3072, 2048},
                                 {6143, 2047},
                                 {-8, 2056},
                                 {100, 1523},
                                 {1535, 100},
                                 {2147483000, 7},
                                 {-2147483000, -2147483000}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        rt::setLogSink([](std::string_view, std::string_view) {});
        return true;
    }();
    (void)quiet;
    EventManager::reset();
    TableManager::reset();
    rt::ByteArray input(std::span<const uint8_t>(data, size));
    auto body = rt::Amf3::read(input);
    if (!body) return 0;
    MapTable::onTable(body.value());
    for (const auto& [key, vo] : MapTable::data) {
        if (!vo) __builtin_trap();
        checkMask(vo->walk);
        checkMask(vo->alpha);
    }

    RegData::init();
    MapData::init();
    BuildingData::init();
    for (int sect = 0; sect <= 6; ++sect) {
        auto reg = RegVO::serverDataToVO(rt::Value::array(
            {9, sect, 1, rt::Value::array(), rt::Value::array({0, 0, false, 0}), owner(sect)}));
        RegData::setReg(reg);
        BuildingData::writeBuildingVoObj(reg);
    }
    for (int state : {MapData::WORLD, MapData::GANG, MapData::GANG_FIGHT, MapData::BOSS}) {
        MapData::changeState(state);
        BuildingData::writeBuilding(state == MapData::GANG_FIGHT);
        BuildingData::writeBossBuilding();
        for (const auto& p : POINTS) {
            MapData::isWalk(p[0], p[1]);
            MapData::isWalkToManual(p[0], p[1]);
            MapData::isAlpha(p[0], p[1]);
        }
    }
    MapTable::data.clear();
    return 0;
}
