#pragma once

#include <memory>

#include "game/view/ui/popup/StandInPopup.h"

// The popup of another player tapped on the map: look, chat, befriend, duel.
// It reads PlayerManager::currentInfo; its skin and actions come with the social screens.
// stand-in: subsystem 16 (social)
class PlayerDialogFrame : public StandInPopup {
public:
    explicit PlayerDialogFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
        : StandInPopup(parent, "PlayerDialogFrame") {}
};
