#pragma once

#include <memory>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"

// The mailbox window, opened through the frame host:
//
//     EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<MailMainFrame>());
//
// Its skin, tabs and letter panels come with the social screens; until then
// it never shows itself, as a frame whose skin has not arrived.
class MailMainFrame : public rt::Object, public IChildFrame {
public:
    explicit MailMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host) : parent(host) {}
    void show() override {}
    void hide() override {}
    void align() override {}

    std::weak_ptr<rt::DisplayObjectContainer> parent;
};
