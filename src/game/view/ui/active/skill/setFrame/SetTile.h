#pragma once

#include <array>
#include <memory>

#include "engine/ui/list/BaseUiTile.h"
#include "runtime/value/Value.h"

class BaseSkillIcon;

// One page of the seat popup: twelve skill icons on the page's parts
// "icon_0" to "icon_11". The skill that sits in the seat being chosen
// (SetPopFrame::lostSkillStyleVO) carries the popup's one highlight,
// whichever page it is on. Icons past the page's length leave the display,
// so they cannot be tapped.
class SetTile : public BaseUiTile {
public:
    static constexpr int TILE_ALL_NUM = 12;

    SetTile();
    ~SetTile() override;

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& page) override;
    void clear() override;
    rt::Value data() const override { return data_; }
    const std::shared_ptr<BaseSkillIcon>& icon(int n) const { return icons_[n]; }

private:
    void dropHighlight();

    std::array<std::shared_ptr<BaseSkillIcon>, TILE_ALL_NUM> icons_;
    rt::Value data_ = rt::Value::null();
    int selectedSlot_ = -1;
};
