#pragma once

#include <memory>

#include "game/view/ui/base/BaseIcon.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace rt

// An icon cell of the partner-equipment popups with two marks of its own:
// the selection marker that plays on the cell last tapped, and the tick of a
// piece chosen for a merge. Each is on the icon at most once.
class MateEquIcon {
public:
    static constexpr const char* TICK_CLASS = "asset.ui.active.partner.VMc";

    explicit MateEquIcon(std::shared_ptr<rt::DisplayObjectContainer> skin);

    void isFlag(bool b);
    void isSelect(bool b);
    bool hasFlag() const;
    bool hasSelect() const;

    std::shared_ptr<rt::DisplayObjectContainer> skin;
    BaseIcon baseIcon;

private:
    std::shared_ptr<rt::DisplayObject> selected_;
    std::shared_ptr<rt::DisplayObject> tick_;
};
