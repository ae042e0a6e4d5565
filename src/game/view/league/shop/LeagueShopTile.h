#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/ui/list/BaseUiTile.h"
#include "game/view/league/shop/LeagueShopIcon.h"

// One page of the guild shop: fifteen icons "icon_1" .. "icon_15"; a page of
// fewer goods hides the icons beyond them. The item a tile shows is a page,
// the list of its goods' item ids.
class LeagueShopTile : public BaseUiTile {
public:
    static constexpr int ICON_ALL_NUM = 15;
    static constexpr std::string_view ICON_NAME = "icon_";

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& page) override;
    void clear() override;
    rt::Value data() const override { return page_; }

    // Icon 1 to 15; null outside.
    LeagueShopIcon* getItemIcon(int n);

private:
    std::array<std::unique_ptr<LeagueShopIcon>, ICON_ALL_NUM> icons_;
    rt::Value page_ = rt::Value::null();
};
