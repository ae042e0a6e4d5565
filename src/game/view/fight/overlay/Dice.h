#pragma once

#include <memory>

#include "game/data/fight/FightInfo.h"
#include "runtime/display/DisplayFwd.h"

// One face button of the any-dice popup, over its skin "diceMc" + n: the face
// and how many living roles of the player's side could use their skill on
// that face now (seat n - 1, with the inner power it costs). No count shows
// rather than 0.
class Dice {
public:
    explicit Dice(std::shared_ptr<rt::DisplayObjectContainer> skin);

    void update(const FightInfo::Team& team);

    int id() const { return id_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    // Whether the role can use its skill on face n now.
    static bool canUse(const FightRoleBaseVO& role, int face);

private:
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::DisplayObjectContainer> numMc_;
    std::shared_ptr<rt::TextField> txt_;
    int id_ = 0;
};
