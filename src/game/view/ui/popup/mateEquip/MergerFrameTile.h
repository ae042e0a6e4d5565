#pragma once

#include <map>
#include <memory>

#include "game/view/ui/popup/mateEquip/MateEquPageTile.h"

class MateEquVO;

// One page of the pieces a merge may feed on; a cell carries the tick while
// its piece is chosen.
class MergerFrameTile : public MateEquPageTile {
public:
    static constexpr int TILE_WIDTH_NUM = 5;
    static constexpr int TILE_HEIGHT_NUM = 2;
    static constexpr int TILE_ALL_NUM = 10;

    std::shared_ptr<MateEquVO> getData(int index) const;
    std::shared_ptr<MateEquIcon> getMateEquIcon(int index) const { return icon(index); }

    // The screen's chosen set, which the ticks follow; owned by the screen.
    const std::map<int, std::shared_ptr<MateEquVO>>* chosen = nullptr;

protected:
    void drawCell(int index, rt::DisplayObjectContainer& cell, const rt::Value& entry) override;
};
