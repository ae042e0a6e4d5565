#pragma once

// stand-in: subsystem 7 (heads-up display)
// The building queue. So far only whether a slot may take work, which the
// level-up test asks; until the queue's messages exist a slot is always free
// and the server refuses what it must.
class QueueData {
public:
    static inline bool canBuild = true;

    static bool isCanBulding() { return canBuild; }
};
