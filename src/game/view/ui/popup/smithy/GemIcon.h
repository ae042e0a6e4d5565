#pragma once

#include <memory>

#include "game/view/ui/base/IconCell.h"
#include "runtime/display/DisplayFwd.h"

class ItemTableVO;
class ItemVO;

namespace studyGem {

// One gem offered by the gem recipe popup, over a part "gemIcon" + id: the
// gem's quality frame and picture, and its colour's name ("attrMc", one
// frame per colour).
class GemIcon : public IconCell {
public:
    GemIcon(std::shared_ptr<rt::DisplayObjectContainer> skin, int id);

    void update(const ItemTableVO* row);
    void clear();
    // The gem's display record, for its tooltip.
    const std::shared_ptr<ItemVO>& gem() const { return gem_; }

    const ItemTableVO* itemTableVO = nullptr;
    int id = 0;

private:
    std::shared_ptr<ItemVO> gem_;
};

}  // namespace studyGem
