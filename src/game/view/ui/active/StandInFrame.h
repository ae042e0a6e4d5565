#pragma once

#include <memory>
#include <string>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"

// The common part of the full-screen frames a later screen completes: it
// notes that the game reached it and closes itself on the next turn, so the
// player is never left on an empty frame with nothing to close it.
class StandInFrame : public rt::Object, public IChildFrame {
public:
    StandInFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host, std::string name);
    void show() override;
    void hide() override {}
    void align() override {}

    std::weak_ptr<rt::DisplayObjectContainer> parent;

private:
    void closeSoon();

    std::string name_;
};
