#pragma once

#include <memory>

#include "engine/util/StandIn.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"

// The popup of another player tapped on the map: look, chat, befriend, duel.
// It reads PlayerManager::currentInfo; its skin and actions come with the social screens.
// stand-in: subsystem 16 (social)
class PlayerDialogFrame : public rt::Object, public IChildFrame {
public:
    explicit PlayerDialogFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
        StandIn::reached("PlayerDialogFrame");
    }

    void show() override { StandIn::reached("PlayerDialogFrame"); }
    void hide() override {}
    void align() override {}

private:
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
};
