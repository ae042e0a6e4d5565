#pragma once

// The guild's reactions outside its screens (guild-war challenges); they
// come with the league.
// stand-in: subsystem 17 (league)
class LeagueManager {
public:
    static void init() {}
};
