/*
 * Turns the nested map table into one MapTableVO per map key, tolerating damaged parts. onTable
 * walks the maps and calls readEntry, which takes buildings through readBuildings and the two bit
 * masks through readMask. Each reports trouble by leaving its part empty or out, and a count of
 * such parts travels back to onTable for the log. A damaged map is still stored, so getEntry
 * returns null just for keys the table lacks.
 */
#include "game/data/table/MapTable.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/MapPack.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/ValueArray.h"
#include "runtime/value/ValueObject.h"

namespace {

// Masks larger than this on either side are not maps of this game.
constexpr int64_t MAX_MASK_SIDE = 1 << 16;

// A whole number written as decimal text, sign allowed, nothing else.
bool parseKey(std::string_view text, int32_t& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Calls f(key text, value) for each member of an object, or each element of
// an array with its index as the key; anything else has no members.
template <typename F>
void forEachMember(const rt::Value& v, F&& f) {
    if (const rt::ValueObject* object = v.asObject()) {
        for (const auto& [key, value] : object->entries()) f(std::string_view(key), value);
    } else if (v.isArray()) {
        // The index becomes text so that arrays and objects look alike to f: element 3 arrives as
        // "3". That text is a temporary, so f must copy the key to keep it.
        for (size_t i = 0; i < v.size(); ++i) f(std::to_string(i), v[i]);
    }
}

void readBuildings(const rt::Value& layer, MapTableVO& vo, int& malformed) {
    if (!layer.isObject() && !layer.isArray()) {
        // An absent layer is allowed and not counted; a value of another kind is.
        if (!layer.isNullish()) ++malformed;
        return;
    }
    forEachMember(layer, [&](std::string_view xKey, const rt::Value& column) {
        int32_t x = 0;
        if (!parseKey(xKey, x) || (!column.isObject() && !column.isArray())) {
            // A bad column counts once, however many cells it holds.
            ++malformed;
            return;
        }
        forEachMember(column, [&](std::string_view yKey, const rt::Value& cell) {
            int32_t y = 0;
            if (!parseKey(yKey, y) || !cell.isArray() || !cell[0].isInt() || !cell[2].isInt()) {
                ++malformed;
                return;
            }
            // Outer keys are x and inner keys y: {"3": {"7": [12, true, 1]}} gives x 3, y 7, id
            // 12, reversed, depth 1.
            vo.building.push_back({x, y, cell[0].toInt(), cell[1].toBool(), cell[2].toInt()});
        });
    });
}

}  // namespace

void MapTable::init() {
    const std::string event = MapPack::eventOf(MapPack::GET_TABLE);
    ServerTableLoader::load(SHARED_OBJ_KEY, &MapTable::onTable, &MapPack::getTable, event, true);
}

void MapTable::onTable(const rt::Value& table) {
    data.clear();
    forEachMember(table, [](std::string_view key, const rt::Value& layers) {
        int malformed = 0;
        auto vo = readEntry(layers, malformed);
        if (malformed) {
            rt::log("table", "map_table map " + std::string(key) + ": " + std::to_string(malformed) +
                                 " malformed layers or cells left out");
        }
        data[std::string(key)] = std::move(vo);
    });
    TableManager::completeNumAdd("MapTable");
}

std::shared_ptr<MapTableVO> MapTable::getEntry(std::string_view key) {
    auto found = data.find(std::string(key));
    return found == data.end() ? nullptr : found->second;
}

std::shared_ptr<MapTableVO> MapTable::getEntry(int sect) {
    // Numeric keys share the namespace of the named maps, so 11 finds the same entry as GUILD_KEY.
    return getEntry(std::to_string(sect));
}

// The result is not null even when layers is no array; the caller then gets an empty map and a
// raised count. malformed is added to, not reset, so the caller sets it to 0 first.
std::shared_ptr<MapTableVO> MapTable::readEntry(const rt::Value& layers, int& malformed) {
    auto vo = TableRows::make<MapTableVO>();
    if (!layers.isArray()) {
        ++malformed;
        return vo;
    }
    readBuildings(layers[BUILDING], *vo, malformed);
    vo->walk = readMask(layers[WALK]);
    vo->alpha = readMask(layers[ALPHA]);
    // Built from the checked values, so these lines must follow both readMask calls.
    vo->walkMask = GetBoolFromByteArray::Mask(vo->walk);
    vo->alphaMask = GetBoolFromByteArray::Mask(vo->alpha);
    // An empty result means readMask refused the layer; it counts as malformed unless the layer
    // was simply absent.
    if (vo->walk.size() == 0 && !layers[WALK].isNullish()) ++malformed;
    if (vo->alpha.size() == 0 && !layers[ALPHA].isNullish()) ++malformed;
    vo->centerX = layers[CENTER_X];
    vo->centerY = layers[CENTER_Y];
    vo->initX = layers[INIT_X];
    vo->initY = layers[INIT_Y];
    return vo;
}

rt::Value MapTable::readMask(const rt::Value& mask) {
    const rt::ByteArray* bytes = mask[2].asBytes();
    if (!mask.isArray() || !mask[0].isInt() || !mask[1].isInt() || !bytes) return rt::Value::array();
    const int64_t width = mask[0].toInt();
    const int64_t height = mask[1].toInt();
    if (width < 1 || height < 1 || width > MAX_MASK_SIDE || height > MAX_MASK_SIDE) return rt::Value::array();
    // One bit per cell, with no padding between rows: 10 by 10 needs 100 bits, so 12 bytes (96)
    // are refused and 13 (104) pass. The side limit keeps the product within 2^32, which needs the
    // 64-bit type.
    if (static_cast<int64_t>(bytes->length()) * 8 < width * height) return rt::Value::array();
    return mask;
}
