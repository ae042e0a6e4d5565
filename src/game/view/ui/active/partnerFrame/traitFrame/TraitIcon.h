#pragma once

#include <memory>
#include <string_view>

#include "game/view/ui/base/BaseIcon.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace rt

// A trait's icon cell in the trait screens, with the highlight of the icon
// whose tooltip is open and the check mark of a trait chosen for a swallow.
// Each mark is on the icon at most once; both are made here and only moved
// on and off the skin afterwards.
//
//     TraitIcon icon(std::dynamic_pointer_cast<rt::DisplayObjectContainer>(PublicAsset::icon()));
//     icon.baseIcon.setIcon(row->quality, row->titleIcon);
//     icon.isFlag(true);
class TraitIcon {
public:
    static constexpr std::string_view CHECK_CLASS = "asset.ui.active.partner.VMc";

    explicit TraitIcon(std::shared_ptr<rt::DisplayObjectContainer> skin);

    void isFlag(bool b);
    void isSelect(bool b);
    bool hasFlag() const;
    bool hasSelect() const;

    BaseIcon baseIcon;
    std::shared_ptr<rt::DisplayObjectContainer> skin;

private:
    std::shared_ptr<rt::DisplayObject> highlight_;
    std::shared_ptr<rt::DisplayObject> check_;
};
