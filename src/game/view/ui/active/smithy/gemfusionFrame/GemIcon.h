#pragma once

#include <memory>

#include "runtime/value/Object.h"

class BaseIcon;
class GemLvUpTableVO;

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace rt

namespace smithy {

// One entry of the fusion list over a part "icon_" + n: the gem to make, its
// quality frame and picture, and a badge with how many fusions the gems held
// allow now (hidden at 0).
class GemIcon : public rt::Object {
public:
    explicit GemIcon(std::shared_ptr<rt::DisplayObjectContainer> skin);
    ~GemIcon() override;

    void update(int gemTableId);
    void clear();
    void addSelect(const std::shared_ptr<rt::DisplayObject>& selectMc);

    // The row shown; null for none.
    const GemLvUpTableVO* gemlvUpTableVO = nullptr;
    std::shared_ptr<rt::DisplayObjectContainer> skin;

private:
    std::unique_ptr<BaseIcon> icon_;
    std::shared_ptr<rt::DisplayObjectContainer> numMc_;
};

}  // namespace smithy
