#pragma once

#include <memory>

#include "game/view/ui/active/StandInFrame.h"

// The qi circulation window.
// stand-in: subsystem 14 (skills and cultivation)
class ExchangeFrame : public StandInFrame {
public:
    explicit ExchangeFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "ExchangeFrame") {}
};
