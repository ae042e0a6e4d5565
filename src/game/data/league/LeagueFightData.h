#pragma once

// stand-in: subsystem 17 (league)
// The guild war model. So far whether a war is running.
class LeagueFightData {
public:
    static inline bool isFight = false;
    // The player's side: 0 none, 1 attacker, 2 defender.
    static inline int fightState = 0;
};
