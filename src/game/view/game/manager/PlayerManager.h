#pragma once

// The views of other players on the map; init forgets them.
// stand-in: subsystem 6 (world scene)
class PlayerManager {
public:
    static void init() {}
};
