#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/ui/list/BaseUiTile.h"
#include "runtime/value/Value.h"

namespace retreat {

class SkillIcon;

// One page of the retreat list: fifteen book icons on the page's parts
// "icon1" to "icon15"; a page with fewer books hides the rest.
class SkillTile : public BaseUiTile {
public:
    static constexpr int ICON_ALL_NUM = 15;
    static constexpr std::string_view ICON_NAME = "icon";

    SkillTile();
    ~SkillTile() override;

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& books) override;
    void clear() override;
    rt::Value data() const override { return data_; }
    // Icon n, 1 to 15; null outside.
    std::shared_ptr<SkillIcon> getItemIcon(int n) const;

private:
    std::array<std::shared_ptr<SkillIcon>, ICON_ALL_NUM> icons_;
    rt::Value data_ = rt::Value::null();
};

}  // namespace retreat
