/*
 * Hands the shared dialog the values of one animal; the behaviour is all inherited.
 */
#pragma once

#include <memory>

#include "game/view/league/god/LeagueAnimalDialog.h"
#include "game/view/ui/active/FrameClass.h"

// The dialog of the guild's guardian animal of type 30.
class WhiteTiger : public LeagueAnimalDialog {
public:
    static constexpr int TYPE = 30;
    static constexpr int NAME_MSG = 422;
    static constexpr int PORTRAIT = 5040002;

    // The braces follow Animal's field order; three are ints, so swapped values would still
    // compile.
    explicit WhiteTiger(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
        : LeagueAnimalDialog(parent, {TYPE, NAME_MSG, PORTRAIT, FrameClass::of<WhiteTiger>()}) {}
};
