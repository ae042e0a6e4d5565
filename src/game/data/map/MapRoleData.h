#pragma once

// The records of the other players and wild NPCs on the map. Until the world
// scene's roles are built there are none to clear.
// stand-in: subsystem 6 (world scene)
class MapRoleData {
public:
    static void clearData() {}
};
