#pragma once

#include <array>
#include <map>
#include <memory>

#include "game/data/table/tableVO/EquSuccinctTableVO.h"
#include "runtime/value/Value.h"

// The wash table by (player level, quality, main type, minor type). The
// server pushes it (message 1001, type 15) whenever it likes; it is neither
// cached nor counted with the table manager. A push adds its rows to those
// held, a row with the same four keys replacing the earlier one; until the
// first push every lookup finds nothing.
class EquSuccinctTable {
public:
    using Key = std::array<int, 4>;
    static inline std::map<Key, std::shared_ptr<EquSuccinctTableVO>> data;

    // Empties the rows and listens for the pushes.
    static void init();
    static void onTable(const rt::Value& table);
    // Null when the table has no such row.
    static const EquSuccinctTableVO* getTableVO(int lv, int quality, int mainType, int minorType);

private:
    static std::shared_ptr<EquSuccinctTableVO> readRow(const rt::Value& row);
};
