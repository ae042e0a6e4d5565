#pragma once

#include <array>
#include <memory>

#include "game/view/fight/overlay/BuffDrugIcon.h"
#include "game/view/fight/overlay/BuffDrugTips.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// The row of the player's active buff drugs in the fight overlay's top-left
// corner, filled at each fight's set-up and cleared when the fight closes
// (not refreshed during the fight), with the tooltip of a tapped drug.
class BuffDrugFrame : public rt::Object {
public:
    static constexpr int ICON_NUM = 5;
    static constexpr int ICON_X = 35, ICON_Y = 34, GAP_X = 8;

    explicit BuffDrugFrame(std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~BuffDrugFrame() override;

    void show();
    void hide();
    void align();

    const fight::BuffDrugIcon& icon(size_t i) const { return *icons_[i]; }

private:
    void onShowTips(const rt::Value& payload);

    std::array<std::shared_ptr<fight::BuffDrugIcon>, ICON_NUM> icons_;
    std::shared_ptr<fight::BuffDrugTips> tips_;
};
