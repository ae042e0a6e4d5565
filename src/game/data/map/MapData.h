#pragma once

// stand-in: subsystem 6 (world scene)
// The world scene's state: which scene the map shows and whether a switch
// waits for the next map update. So far only what a visit to a friend's home
// region sets and, when the server refuses it, sets back; the map updates
// that carry the switch out come with the world scene.
class MapData {
public:
    // 0 the world.
    static inline int state = 0;
    static inline bool isStateChange = false;

    static void changeState(int value) {
        if (value == state) return;
        state = value;
        isStateChange = true;
    }
};
