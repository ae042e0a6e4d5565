#pragma once

#include <memory>

#include "engine/util/StandIn.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"

// The dialog of a wild monster tapped on the map, with its level, score and the attack button.
// It reads WildNpcManager::currentInfo; its skin and the attack come with the task screens.
// stand-in: subsystem 9 (tasks and scripted events)
class WildDialogFrame : public rt::Object, public IChildFrame {
public:
    explicit WildDialogFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
        StandIn::reached("WildDialogFrame");
    }

    void show() override { StandIn::reached("WildDialogFrame"); }
    void hide() override {}
    void align() override {}

private:
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
};
