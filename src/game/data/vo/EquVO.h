#pragma once

#include <array>
#include <memory>

#include "game/data/vo/EquAttrs.h"
#include "game/data/vo/GoodsVO.h"
#include "runtime/value/Value.h"

// One piece of the player's equipment (or of another player's, for looks).
// The server sends it as a 29-position record; the equipment model refills
// a known piece in place, so the bag cell or worn slot holding it shows the
// new values.
//
// The record form:
//      0 serverId   1 tableId   2 quality 1-6   3-12 maxHp normalAtt magicAtt
//      normalDef magicDef rageAdd agile hit block crit   13 addNum 0-99
//     14 teamAddNum   15-19 sockets 1-5   20 isWear (0/1 or a boolean)
//     21 state "normal"/"temporary"   22 time in seconds   23 star 0-4
//     24-28 the washed maxHp normalAtt magicAtt normalDef magicDef
class EquVO : public GoodsVO, public EquAttrs {
public:
    static constexpr size_t SERVER_SIZE = 29;
    static constexpr int GEM_MAX_NUM = 5;
    static constexpr int NO_GEM = -1;

    int serverId = 0;
    // The row id in EquTable.
    int tableId = 0;
    int quality = 0;
    // The strengthen level; 0 for none.
    int addNum = 0;
    // Carried with the piece; nothing here reads it.
    int teamAddNum = 0;
    // Sockets 1 to 5 at their own index (entry 0 is no socket and stays
    // NO_GEM): NO_GEM closed, 0 open and empty, else the item id of the gem.
    std::array<int, GEM_MAX_NUM + 1> gemList{NO_GEM, NO_GEM, NO_GEM, NO_GEM, NO_GEM, NO_GEM};
    bool isWear = false;
    // The gild star within the quality, 0 to 4.
    int star = 0;
    // What washing added to the base attributes.
    int succinctMaxHp = 0;
    int succinctNormalAtt = 0;
    int succinctMagicAtt = 0;
    int succinctNormalDef = 0;
    int succinctMagicDef = 0;

    // Reads the record into vo, or into a new piece when vo is null, and
    // returns it. A record that is short, has a field of the wrong kind or a
    // value out of its range fills nothing and gives null.
    static std::shared_ptr<EquVO> serverDataToVO(const rt::Value& arr, std::shared_ptr<EquVO> vo = nullptr);
    // A new piece with every field copied.
    std::shared_ptr<EquVO> copy() const;
};
