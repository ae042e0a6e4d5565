#pragma once

#include <array>
#include <memory>

#include "engine/ui/list/BaseUiTile.h"

class HeroIcon;

// One page of the memoir list: twelve kinds, four across and three down,
// the icons past the last entry hidden. The list recycles two pages.
class HeroFrameTile : public BaseUiTile {
public:
    static constexpr int TILE_WIDTH_NUM = 4;
    static constexpr int TILE_HEIGHT_NUM = 3;
    static constexpr int TILE_ALL_NUM = TILE_WIDTH_NUM * TILE_HEIGHT_NUM;

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    // item is the page number.
    void update(const rt::Value& item) override;
    void clear() override;
    rt::Value data() const override;

    // Icon i, 1 to 12; null outside.
    std::shared_ptr<HeroIcon> getTile(int i) const;
    int page() const { return page_; }

private:
    std::array<std::shared_ptr<HeroIcon>, TILE_ALL_NUM> icons_;
    int page_ = -1;
};
