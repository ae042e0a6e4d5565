#pragma once

#include <memory>

#include "game/view/ui/popup/mateEquip/MateEquPageTile.h"

class MateEquVO;

// One page of the wearing popup's pieces: name in the piece's quality
// colour and its icon, the worn sign and the corner mark always hidden.
class SelectEquFrameTile : public MateEquPageTile {
public:
    static constexpr int TILE_WIDTH_NUM = 5;
    static constexpr int TILE_HEIGHT_NUM = 3;
    static constexpr int TILE_ALL_NUM = 15;

    std::shared_ptr<MateEquVO> getData(int index) const;

    // The name and icon of a piece in a cell of any of the equipment lists.
    static void drawPiece(rt::DisplayObjectContainer& cell, MateEquIcon& icon, const MateEquVO& vo);

protected:
    void drawCell(int index, rt::DisplayObjectContainer& cell, const rt::Value& entry) override;
};
