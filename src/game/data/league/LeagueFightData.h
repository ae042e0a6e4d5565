#pragma once

#include "game/data/map/MapData.h"
#include "game/data/player/PlayerData.h"

// stand-in: subsystem 17 (league)
// The guild war model. So far whether a war is running.
class LeagueFightData {
public:
    static inline bool isFight = false;
    // The player's side: 0 none, 1 attacker, 2 defender.
    static inline int fightState = 0;

    // The other side: 2 for 1, 1 for 2, 0 for 0.
    static int getEnemyFightState() { return fightState == 1 ? 2 : fightState == 2 ? 1 : 0; }
    // A guild fought in the guild war: not the player's own, while the
    // player has one.
    static bool isfoe(int guildId) {
        return MapData::state == MapData::GANG_FIGHT && PlayerData::guildId() != 0 &&
               guildId != PlayerData::guildId();
    }
};
