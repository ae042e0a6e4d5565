#pragma once

#include <memory>

#include "game/view/ui/popup/StandInPopup.h"

// The popup that studies drug recipes. So far only the entry point the item
// use opens through the popup host.
// stand-in: subsystem 15 (home economy)
class StudyDrugFrame : public StandInPopup {
public:
    explicit StudyDrugFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
        : StandInPopup(parent, "StudyDrugFrame") {}
};
