#pragma once

#include <memory>
#include <string_view>

#include "game/view/ui/base/BaseIcon.h"
#include "runtime/display/DisplayFwd.h"

// An icon cell with two marks of its own: the selection marker that plays on
// the cell last tapped, and the tick of a cell chosen (a trait for a swallow,
// a piece for a merge). Each mark is on the icon at most once; both are made
// here and only moved on and off the skin afterwards.
class MarkedIcon {
public:
    static constexpr std::string_view TICK_CLASS = "asset.ui.active.partner.VMc";

    void isFlag(bool b);
    void isSelect(bool b);
    bool hasFlag() const;
    bool hasSelect() const;

    std::shared_ptr<rt::DisplayObjectContainer> skin;
    BaseIcon baseIcon;

protected:
    // replaySelect: selecting the cell already selected plays its marker
    // again from the start.
    MarkedIcon(std::shared_ptr<rt::DisplayObjectContainer> skin, bool replaySelect);

private:
    std::shared_ptr<rt::DisplayObject> selected_;
    std::shared_ptr<rt::DisplayObject> tick_;
    bool replaySelect_;
};
