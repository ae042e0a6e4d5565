#pragma once

#include <memory>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"

// The mailbox window, opened through the frame host:
//
//     EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<MailMainFrame>());
//
// Its skin, tabs and letter panels come with the social screens. Until then
// each opening (the first makes the frame, later ones show it) closes it again
// on the next turn, so the player is never left on an empty frame with
// nothing to close it.
// stand-in: subsystem 16 (social)
class MailMainFrame : public rt::Object, public IChildFrame {
public:
    explicit MailMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host);
    void show() override;
    void hide() override {}
    void align() override {}

    std::weak_ptr<rt::DisplayObjectContainer> parent;

private:
    void closeSoon();
};
