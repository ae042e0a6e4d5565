#pragma once

#include <memory>
#include <vector>

#include "game/view/ui/popup/mateEquip/MateEquPageTile.h"

class MateEquVO;
class PartnerVO;

// One page of the partners a bag piece may go on: level, name and portrait
// in the recruit quality, and the sign that the partner already wears a
// piece of the kind being put on.
class SelectMateFrameTile : public MateEquPageTile {
public:
    static constexpr int TILE_WIDTH_NUM = 5;
    static constexpr int TILE_HEIGHT_NUM = 3;
    static constexpr int TILE_ALL_NUM = 15;

    std::shared_ptr<PartnerVO> getData(int index) const;
    // What that partner wears in the slot of the piece being put on; null
    // when nothing.
    std::shared_ptr<MateEquVO> getMateEquVO(int index) const;

protected:
    void drawCell(int index, rt::DisplayObjectContainer& cell, const rt::Value& entry) override;

private:
    std::vector<std::shared_ptr<MateEquVO>> worn_;
};
