#pragma once

#include <memory>

#include "game/view/ui/base/IconCell.h"
#include "runtime/display/DisplayFwd.h"

class GemLvUpTableVO;

namespace smithy {

// One entry of the fusion list over a part "icon_" + n: the gem to make, its
// quality frame and picture, and a badge with how many fusions the gems held
// allow now (hidden at 0).
class GemIcon : public IconCell {
public:
    explicit GemIcon(std::shared_ptr<rt::DisplayObjectContainer> skin);

    void update(int gemTableId);
    void clear();

    // The row shown; null for none.
    const GemLvUpTableVO* gemlvUpTableVO = nullptr;

private:
    std::shared_ptr<rt::DisplayObjectContainer> numMc_;
};

}  // namespace smithy
