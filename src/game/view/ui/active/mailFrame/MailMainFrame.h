#pragma once

#include <memory>

#include "game/view/ui/active/StandInFrame.h"

// The mailbox window, opened through the frame host:
//
//     EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<MailMainFrame>());
//
// Its skin, tabs and letter panels come with the social screens.
// stand-in: subsystem 16 (social)
class MailMainFrame : public StandInFrame {
public:
    explicit MailMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "MailMainFrame") {}
};
