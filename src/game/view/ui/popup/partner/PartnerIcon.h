#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"

class BaseProgressBar;
class IconBitmap;
class PartnerVO;
// One partner on a page of the eat-exp popup: portrait in its quality
// frame, name in the quality colour, level, and the exp bar of the level.
// Its children take no touches, so a tap reports the icon's own skin.
class PartnerIcon : public rt::Object {
public:
    static constexpr double BAR_TWEEN = 300;

    explicit PartnerIcon(std::shared_ptr<rt::DisplayObjectContainer> skin);

    void update(const std::shared_ptr<PartnerVO>& vo);
    void hide();

    // The share of the level's exp the partner holds, 0 to 1; 0 for a level
    // without a row in the attribute table.
    static double expShare(const PartnerVO& vo);

    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<PartnerVO> vo;

private:
    std::shared_ptr<IconBitmap> avatar_;
    std::shared_ptr<BaseProgressBar> bar_;
};
