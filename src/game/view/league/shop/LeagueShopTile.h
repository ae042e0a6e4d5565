#pragma once

#include "game/view/league/shop/LeagueShopIcon.h"
#include "game/view/ui/base/IconPageTile.h"

// One page of the guild shop: fifteen icons "icon_1" .. "icon_15"; a page of
// fewer goods hides the icons beyond them. The item a tile shows is a page,
// the list of its goods' item ids.
class LeagueShopTile : public IconPageTile<LeagueShopIcon, 15> {
public:
    void update(const rt::Value& page) override;
};
