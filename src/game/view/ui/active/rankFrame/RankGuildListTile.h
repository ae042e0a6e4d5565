#pragma once

#include <memory>

#include "game/data/vo/RankGuildVO.h"
#include "game/view/ui/base/RecordTile.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

// One place of the guild rank list; the own guild's row is green.
class RankGuildListTile : public RecordTile<RankGuildVO> {
public:
    // Kept for symmetry with the player rows; guild rows have no selected look.
    static inline int selectRank = 0;

    RankGuildListTile() : RecordTile({.cached = true, .stopped = true}) {}

    void update(const rt::Value& item) override;
    void clear() override;

    void selected() {}
    void unSelected() {}
};
