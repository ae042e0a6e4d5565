#pragma once

// The world regions' cache. So far only the travelling businessman's stall
// in the shared home region (0, 0), which the game clock shows and hides;
// the regions, their buildings and the location messages come with the world
// scene.
// stand-in: subsystem 6 (world scene)
class RegData {
public:
    // Sets the stall (building type 14) of region (0, 0) to level 1 or 0 and
    // redraws it when that region is loaded. Until the world scene exists no
    // region is ever loaded, so there is nothing to change.
    static void showOrHideBusinessMan(bool /*b*/) {}
};
