#pragma once

// The in-game reactions that belong to no screen; init registers them once,
// start begins them at each world entry. They come with the reaction hub.
// stand-in: subsystem 4 (in-game reaction hub)
class InfoEvent {
public:
    static void init() {}
    static void start() {}
};
