#pragma once

#include <string_view>

// The short-lived pictures over fight roles: damage numbers drawn from the
// fight skin's digit clips, the dodge, parry and block words and the burst
// behind a critical number. Every call builds its own picture on the top 2D
// root (ViewManager::ALL_LAYER), so it is drawn over the fight and every
// frame, animates it and takes it off again by itself; overlapping pictures
// leave each other alone. Lying above every frame, a picture still popping
// when its fight closes would float over the screen that follows (the
// advice after a defeat, the world): the fight's close calls clear.
//
//     FlyImg::flyDelHp(120, role.selfX, role.selfY - 145);
//
// A picture pops (scale 0 to 2 to 1, a hold of 15 display frames, back to 0);
// a critical number grows once and stays until its burst clip has played to
// its last frame. The holders are named after the call that made them
// ("flyDelHp", ...), so a look at the display tree tells what was flown.
class FlyImg {
public:
    static constexpr std::string_view DEL_BLOOD_MC_NAME = "asset.ui.active.fightMc.DelBloodMc";
    static constexpr std::string_view ADD_MP_MC_NAME = "asset.ui.active.fightMc.BlueDigitMc";
    static constexpr std::string_view CRIT_BLOOD_MC = "asset.ui.active.fightMc.CritBloodMc";
    static constexpr std::string_view CRIT_MC = "asset.ui.active.fightMc.CritMc";
    static constexpr std::string_view PARRY_MC = "asset.ui.active.fightMc.ParryMc";
    static constexpr std::string_view BLOCK_MC = "asset.ui.active.fightMc.BlockMc";
    static constexpr std::string_view DODGE_MC = "asset.ui.active.fightMc.DodgeMc";

    // Digit clips stand closer than their widths by these overlaps.
    static constexpr int DIGIT_OVERLAP = 5;
    static constexpr int CRIT_DIGIT_OVERLAP = 15;
    // Display frames a popped picture holds at full size.
    static constexpr int HOLD_FRAMES = 15;

    static void flyDelHp(int num, int x, int y);
    static void flyParryDelHp(int num, int x, int y);
    static void flyBlockDelHp(int num, int x, int y);
    static void flyCritDelHp(int num, int x, int y);
    static void flyAddMp(int num, int x, int y);
    static void flyDodge(int x, int y);
    // Takes off at once every picture still on the screen, with its
    // animation.
    static void clear();
};
