#pragma once

#include "game/view/ui/active/pharmacy/Icon.h"
#include "game/view/ui/base/IconPageTile.h"

// One page of the pharmacy's recipes: twelve icons "icon_1" .. "icon_12";
// a page of fewer rows hides the icons beyond them. The item a tile shows
// is a page, the list of its drug ids.
class PrescriptionTile : public IconPageTile<pharmacy::Icon, 12> {
public:
    void update(const rt::Value& page) override;
};
