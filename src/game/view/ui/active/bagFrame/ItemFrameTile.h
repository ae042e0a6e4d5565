#pragma once

#include <array>
#include <memory>

#include "engine/ui/list/BaseUiTile.h"
#include "game/view/ui/active/bagFrame/ItemIcon.h"
#include "runtime/value/Value.h"

// One page of the bag grid: 16 cells, 4 across and 4 down, each an icon and
// a lock, both named "icon_" + cell so a tap (and the tutorial guide) finds
// the cell by name. A free temporary cell shows the lock; a temporary good a
// small lock badge; a free normal cell an invisible lock that still takes
// taps and drops. The page shown is an object {"index": page, "cells": [16
// goods or nulls]} from ItemFrame.
class ItemFrameTile : public BaseUiTile {
public:
    static constexpr int TILE_WIDTH_NUM = 4;
    static constexpr int TILE_HEIGHT_NUM = 4;
    static constexpr int TILE_ALL_NUM = 16;
    static constexpr int ITEM_TILE_WIDTH = 101;
    static constexpr int ITEM_TILE_HEIGHT = 101;

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;
    rt::Value data() const override { return data_; }

    // The icon of cell i (0 to 15); null outside.
    std::shared_ptr<ItemIcon> getTile(int i) const;
    // The page shown; -1 for none.
    int page() const;

private:
    void drawCell(int i, const std::shared_ptr<GoodsVO>& goods, bool locked);

    std::array<std::shared_ptr<ItemIcon>, TILE_ALL_NUM> icons_;
    std::array<std::shared_ptr<rt::DisplayObject>, TILE_ALL_NUM> locks_;
    rt::Value data_ = rt::Value::null();
};
