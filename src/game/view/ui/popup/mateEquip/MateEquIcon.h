#pragma once

#include <memory>

#include "game/view/ui/base/MarkedIcon.h"

// An icon cell of the partner-equipment popups: the selection marker on the
// cell last tapped and the tick of a piece chosen for a merge.
class MateEquIcon : public MarkedIcon {
public:
    explicit MateEquIcon(std::shared_ptr<rt::DisplayObjectContainer> skin)
        : MarkedIcon(std::move(skin), false) {}
};
