#pragma once

#include <memory>

#include "game/view/ui/popup/StandInPopup.h"

// The popup that studies gem recipes. So far only the entry point the item
// use opens through the popup host.
// stand-in: subsystem 11 (equipment and smithy)
class StudyGemFrame : public StandInPopup {
public:
    explicit StudyGemFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
        : StandInPopup(parent, "StudyGemFrame") {}
};
