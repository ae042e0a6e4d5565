#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/list/BaseUiTile.h"
#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/display/DisplayObject.h"

// One tile of the payment-mode list: it shows one mode's icon and is lit
// when its mode is the one chosen, dimmed otherwise. The icon comes from the
// list, which names each icon after its mode ("OfficialPayMode" and the
// number), so the tile reads its mode from that name.
class PaymentModeTile : public BaseUiTile {
public:
    static constexpr std::string_view ICON_PREFIX = "OfficialPayMode";
    // A mode not chosen: each colour becomes half its value plus 6.75.
    static inline const rt::ColorMatrixFilter DIM{{
        0.5, 0,   0,   0, 6.75,  //
        0,   0.5, 0,   0, 6.75,  //
        0,   0,   0.5, 0, 6.75,  //
        0,   0,   0,   1, 0,     //
    }};

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    // item: the icon, a display object.
    void update(const rt::Value& item) override;
    void clear() override;
    rt::Value data() const override;

    void selected();
    void unSelect();

    // The mode number of the icon shown; 0 without one.
    int modeIdx = 0;

    // The mode an icon name stands for; 0 for a name of another kind.
    static int modeOf(std::string_view iconName);

private:
    std::shared_ptr<rt::DisplayObject> icon_;
};
