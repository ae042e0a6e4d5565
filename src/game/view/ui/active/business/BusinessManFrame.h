#pragma once

#include <memory>

#include "game/view/ui/active/StandInFrame.h"

// The travelling businessman's shop.
// stand-in: subsystem 15 (home economy)
class BusinessManFrame : public StandInFrame {
public:
    explicit BusinessManFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "BusinessManFrame") {}
};
