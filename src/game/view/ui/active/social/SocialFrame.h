#pragma once

#include <memory>

#include "game/view/ui/active/StandInFrame.h"

// The social screen: friends, searching and adding players.
// stand-in: subsystem 16 (social)
class SocialFrame : public StandInFrame {
public:
    explicit SocialFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "SocialFrame") {}
};
