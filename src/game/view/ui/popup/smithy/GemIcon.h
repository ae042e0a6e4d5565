#pragma once

#include <memory>

#include "runtime/value/Object.h"

class BaseIcon;
class ItemTableVO;
class ItemVO;

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace rt

namespace studyGem {

// One gem offered by the gem recipe popup, over a part "gemIcon" + id: the
// gem's quality frame and picture, and its colour's name ("attrMc", one
// frame per colour).
class GemIcon : public rt::Object {
public:
    GemIcon(std::shared_ptr<rt::DisplayObjectContainer> skin, int id);
    ~GemIcon() override;

    void update(const ItemTableVO* row);
    void clear();
    void addSelect(const std::shared_ptr<rt::DisplayObject>& selectMc);
    // The gem's display record, for its tooltip.
    const std::shared_ptr<ItemVO>& gem() const { return gem_; }

    const ItemTableVO* itemTableVO = nullptr;
    std::shared_ptr<rt::DisplayObjectContainer> skin;
    int id = 0;

private:
    std::unique_ptr<BaseIcon> icon_;
    std::shared_ptr<ItemVO> gem_;
};

}  // namespace studyGem
