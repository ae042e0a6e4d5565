#pragma once

// The views of other players on the map; init forgets them.
class PlayerManager {
public:
    static void init() {}
};
