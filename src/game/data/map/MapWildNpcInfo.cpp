/*
 * Takes an NPC record off the wire in two steps: check tests each field's kind by position, and
 * read then copies the fields untested, so read needs a record for which check returned an empty
 * string.
 */
#include "game/data/map/MapWildNpcInfo.h"

#include <cmath>

namespace {

// Field kinds in record order: n a finite number, i a whole number, s a text.
constexpr std::string_view KINDS = "nniiiisiiiisii";

}  // namespace

std::string MapWildNpcInfo::check(const rt::Value& arr) {
    // A longer record passes, and its extra fields go unread.
    if (!arr.isArray() || arr.size() < FIELDS) return "record is not an array of 14 fields";
    for (size_t i = 0; i < FIELDS; ++i) {
        const rt::Value& v = arr[i];
        // Positions have to be finite because MapRoleData uses them as table keys, and a NaN key
        // never equals itself, so it could not be found again.
        const bool ok = KINDS[i] == 's'   ? v.isString()
                        : KINDS[i] == 'i' ? v.isInt()
                                          : v.isNumber() && std::isfinite(v.toNumber());
        if (!ok) return "field " + std::to_string(i) + " is of the wrong kind";
    }
    return {};
}

void MapWildNpcInfo::read(const rt::Value& arr) {
    x = arr[0].toNumber();
    y = arr[1].toNumber();
    id = arr[2].toInt();
    dir = arr[3].toInt();
    state = arr[4].toInt();
    type = arr[5].toInt();
    name = std::string(arr[6].stringView());
    lv = arr[7].toInt();
    styleId = arr[8].toInt();
    quality = arr[9].toInt();
    score = arr[10].toInt();
    txt = std::string(arr[11].stringView());
    iconId = arr[12].toInt();
    needKey = arr[13].toInt();
}
