#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/ui/list/BaseUiTile.h"
#include "game/view/ui/active/business/BusinessIcon.h"

// One page of the shop's goods: twelve cells "icon_1" .. "icon_12"; a page
// of fewer goods hides the cells beyond them. The page is an array of
// SellerVO records.
class BusinessTile : public BaseUiTile {
public:
    static constexpr int ICON_ALL_NUM = 12;
    static constexpr std::string_view ICON_NAME = "icon_";

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& page) override;
    void clear() override;
    rt::Value data() const override { return page_; }

    // Cell 1 to 12; null outside.
    BusinessIcon* getItemIcon(int n);

private:
    std::array<std::unique_ptr<BusinessIcon>, ICON_ALL_NUM> icons_;
    rt::Value page_ = rt::Value::null();
};
