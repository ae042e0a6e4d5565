#pragma once

#include <array>
#include <memory>

#include "engine/ui/list/BaseUiTile.h"
#include "runtime/value/Value.h"

class BaseSkillIcon;

// One page of the passive and inner-power grid: 15 skill icons, 5 across and
// 3 down, 114 by 153 apart, made on the page's tile clip. The page takes
// taps as a whole (SkillListFrame finds the cell from the point), and its
// data is the page's array of up to 15 records.
class SkillFrameTile : public BaseUiTile {
public:
    static constexpr int TILE_WIDTH_NUM = 5;
    static constexpr int TILE_HEIGHT_NUM = 3;
    static constexpr int TILE_ALL_NUM = 15;
    static constexpr int TILE_WIDTH = 114;
    static constexpr int TILE_HEIGHT = 153;
    static constexpr const char* ICON_CLASS = "asset.ui.active.skill.IconMc";

    SkillFrameTile();
    ~SkillFrameTile() override;

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& page) override;
    void clear() override;
    rt::Value data() const override { return data_; }
    // Icon i, 0 to 14; null outside.
    std::shared_ptr<BaseSkillIcon> getTile(int i) const;

private:
    std::array<std::shared_ptr<BaseSkillIcon>, TILE_ALL_NUM> icons_;
    rt::Value data_ = rt::Value::null();
    int index_ = -1;
};
