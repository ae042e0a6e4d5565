#pragma once

// One of the six workshops of the guild's workshop list.
class WorkshopVO {
public:
    static constexpr int OWN = 1;
    // The plot holds the workshop of guildId, which pays a tribute.
    static constexpr int TRIBUTE = 2;
    static constexpr int LOCKED = 3;
    // guildId holds the plot and takes a tribute from it.
    static constexpr int OCCUPIED = 4;

    int state = 0;
    int guildId = 0;
    // The key into the workshop table.
    int lv = 0;
    // Server seconds at which a holding of states 2 and 4 ends.
    int time = 0;
};
