#pragma once

// One level of one guardian animal: the experience that fills it and the
// fight an attack on it starts.
class LeagueAnimalTableVO {
public:
    int type = 0;
    int lv = 0;
    int exp = 0;
    int fee = 0;
    int npcId = 0;
    int fightId = 0;
};
