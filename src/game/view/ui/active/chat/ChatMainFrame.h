#pragma once

#include <memory>

#include "game/view/ui/active/StandInFrame.h"

// The chat screen with its channels.
// stand-in: subsystem 16 (social)
class ChatMainFrame : public StandInFrame {
public:
    explicit ChatMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "ChatMainFrame") {}
};
