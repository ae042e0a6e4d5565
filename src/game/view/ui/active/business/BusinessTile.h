#pragma once

#include "game/view/ui/active/business/BusinessIcon.h"
#include "game/view/ui/base/IconPageTile.h"

// One page of the shop's goods: twelve cells "icon_1" .. "icon_12"; a page
// of fewer goods hides the cells beyond them. The page is an array of
// SellerVO records.
class BusinessTile : public IconPageTile<BusinessIcon, 12> {
public:
    void update(const rt::Value& page) override;
};
