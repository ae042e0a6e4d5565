#pragma once

#include <memory>

#include "game/view/game/active/BaseRole.h"

class GodVO;

// A guardian animal of a guild on the guild-war map: the building art of its
// record over a large ground shadow, with crossed swords while it fights. It
// stands among the roles by its y and takes no taps. The animal views live
// for the process; update and hide move them in and out of the scene.
class GodAnimal : public BaseRole {
public:
    GodAnimal();

    std::shared_ptr<GodVO> vo;
    std::shared_ptr<Sprite3D> shadow3D;

    // No record, or one not shown (state 0), hides the animal.
    void update(std::shared_ptr<GodVO> record);
    void hide();

    // The height of the crossed swords over each animal type.
    static double forksY(int type);
};
