/*
 * Binds the shared LeagueAnimalDialog to one animal by passing its type, name message and
 * portrait; the behaviour comes from the base class.
 */
#pragma once

#include <memory>

#include "game/view/league/god/LeagueAnimalDialog.h"
#include "game/view/ui/active/FrameClass.h"

// The dialog of the guild's guardian animal of type 32.
class Basaltic : public LeagueAnimalDialog {
public:
    static constexpr int TYPE = 32;
    static constexpr int NAME_MSG = 405;
    static constexpr int PORTRAIT = 5040004;

    // The frame class passed here is what the base class later gives PopupLayer to close this
    // dialog.
    explicit Basaltic(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
        : LeagueAnimalDialog(parent, {TYPE, NAME_MSG, PORTRAIT, FrameClass::of<Basaltic>()}) {}
};
