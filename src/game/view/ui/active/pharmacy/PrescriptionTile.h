#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/ui/list/BaseUiTile.h"
#include "game/view/ui/active/pharmacy/Icon.h"

// One page of the pharmacy's recipes: twelve icons "icon_1" .. "icon_12";
// a page of fewer rows hides the icons beyond them. The item a tile shows
// is a page, the list of its drug ids.
class PrescriptionTile : public BaseUiTile {
public:
    static constexpr int ICON_ALL_NUM = 12;
    static constexpr std::string_view ICON_NAME = "icon_";

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& page) override;
    void clear() override;
    rt::Value data() const override { return page_; }

    // Icon 1 to 12; null outside.
    pharmacy::Icon* getItemIcon(int iconId);

private:
    std::array<std::unique_ptr<pharmacy::Icon>, ICON_ALL_NUM> icons_;
    rt::Value page_ = rt::Value::null();
};
