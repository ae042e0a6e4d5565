#pragma once

#include <memory>

#include "game/view/ui/base/MarkedIcon.h"

// A trait's icon cell in the trait screens: the highlight of the icon whose
// tooltip is open, played again at each tap on it, and the check mark of a
// trait chosen for a swallow.
//
//     TraitIcon icon(std::dynamic_pointer_cast<rt::DisplayObjectContainer>(PublicAsset::icon()));
//     icon.baseIcon.setIcon(row->quality, row->titleIcon);
//     icon.isFlag(true);
class TraitIcon : public MarkedIcon {
public:
    explicit TraitIcon(std::shared_ptr<rt::DisplayObjectContainer> skin)
        : MarkedIcon(std::move(skin), true) {}
};
