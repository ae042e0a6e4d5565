#pragma once

#include <memory>

#include "game/view/ui/active/StandInFrame.h"

// The acupoint screen, where meridians are opened.
// stand-in: subsystem 14 (skills and cultivation)
class AcuFrame : public StandInFrame {
public:
    explicit AcuFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "AcuFrame") {}
};
