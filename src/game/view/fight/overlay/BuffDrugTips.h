#pragma once

#include <memory>

#include "game/data/vo/BuffDrugVO.h"
#include "game/view/ui/tips/BaseTips.h"

class IconPic;

namespace fight {

// The tooltip of a buff drug tapped in the fight overlay: the drug's name in
// its quality colour, its item type, and its effect with what is left of it.
// Put where the tap asked (below the icon), not kept inside the stage; the
// tips manager closes it on a press outside it.
class BuffDrugTips : public BaseTips {
public:
    static constexpr int LEFT_MSG = 383, FIGHTS_MSG = 384;

    BuffDrugTips();
    void show(const std::shared_ptr<BuffDrugVO>& vo, int x, int y);
    // The effect line, for the tooltip and its tests.
    static std::string effectText(const BuffDrugVO& vo);

private:
    std::shared_ptr<IconPic> icon_;
};

}  // namespace fight
