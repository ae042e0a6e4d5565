#pragma once

// The records of the other players and wild NPCs on the map. Until the world
// scene's roles are built there are none to clear.
class MapRoleData {
public:
    static void clearData() {}

    // stand-in: subsystem 6 (world scene)
    // Taps the wild NPC recorded at that world point, if one is there;
    // whether one was.
    static bool clickWildNpcAt(int /*x*/, int /*y*/) { return false; }
};
