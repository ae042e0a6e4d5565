#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/ui/list/BaseUiTile.h"

class PartnerIcon;

// One page of the eat-exp popup's list: up to six partners, the icons past
// the last one hidden. The page's own surface takes no touches; its icons do.
class PartnerByEatTile : public BaseUiTile {
public:
    static constexpr int ICON_ALL_NUM = 6;
    static constexpr std::string_view ICON_NAME = "gemIcon";

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    // item: an array of up to six PartnerVOs.
    void update(const rt::Value& item) override;
    void clear() override;
    // Puts the mark on icon index (1 to 6) and plays it.
    void addSelect(const std::shared_ptr<rt::DisplayObject>& mark, int index);
    const std::shared_ptr<PartnerIcon>& getItemIcon(int index) const;

    std::array<std::shared_ptr<PartnerIcon>, ICON_ALL_NUM + 1> iconList;

private:
};
