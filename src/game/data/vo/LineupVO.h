#pragma once

#include <array>
#include <memory>

#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// One formation: its kind (a LineupTable row) and nine cells. A cell holds 0
// (empty), a player's uid (positive) or minus a partner's serverId, which is
// the uid of the partner's fight record. Local edits set needSend until the
// formation is sent.
//
// The server form: [serverId, tableId, cell 1, ..., cell 9].
class LineupVO : public rt::Object {
public:
    static constexpr size_t SERVER_SIZE = 11;
    static constexpr int CELLS = 9;

    int serverId = 0;
    int tableId = 0;
    bool needSend = false;
    // Cells 1 to 9 at their own index; entry 0 is no cell and holds 0.
    std::array<int, CELLS + 1> gridUidVector{};

    // Fills vo, or a new formation when vo is null, and returns it; a form
    // that is short or holds anything but whole numbers fills nothing and
    // gives null. needSend is left as it was.
    static std::shared_ptr<LineupVO> serverDataToVO(const rt::Value& arr,
                                                    std::shared_ptr<LineupVO> vo = nullptr);
};
