#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "runtime/value/Value.h"

namespace devserver {

// The player's home buildings as the scripted server remembers them: the own
// region record with its building levels (message 1020 type 3) and the
// building queues (message 1031 type 1). An upgrade takes a free queue for
// its time; the level rises when that time has run out or when the queue is
// finished early for ingots, never at once, so the level, the queue's
// countdown and the upgrade dialog's time agree.
//
// Times are seconds on the clock the client was told (the server's answer
// to its clock request), passed in by the caller.
class BuildingQueues {
public:
    // A building row of the queue state: [needTime, lock flag, isOpen, startTime].
    static constexpr size_t NEED_TIME = 0, LOCK = 1, OPEN = 2, START_TIME = 3;
    // The own region record: [uid, regX, regY, [[type, level], ...], ...].
    static constexpr size_t LEVELS = 3;

    // What the login sent; the first of each is the one kept.
    void learnRegion(const rt::Value& record);
    void learnQueues(const rt::Value& state);
    bool knowsRegion() const { return region_.isArray(); }
    bool knowsQueues() const { return queues_.isArray(); }

    // The records as they stand at `now`: upgrades whose time has run out
    // have raised their level.
    rt::Value region(double now);
    rt::Value queues() const { return queues_; }

    // Starts an upgrade of the building type on the first queue that can
    // take one; false when none can (the queue state is then unchanged).
    bool build(int type, double seconds, double now);
    // Finishes the queue (0-based) now and raises the level its upgrade
    // waited for; the ingots its remaining time costs, at perMinute a
    // started minute, or nothing for a queue out of range.
    std::optional<int> finish(size_t index, double perMinute, double now);
    // Raises the levels of the upgrades that have ended by `now`; whether
    // any rose.
    bool settle(double now);

    int level(int type) const;

private:
    struct Upgrade {
        size_t queue = 0;
        int type = 0;
        double endsAt = 0;
    };
    bool canTake(const rt::Value& row, double now) const;
    void raise(int type);

    rt::Value region_;
    rt::Value queues_;
    std::vector<Upgrade> upgrades_;
};

}  // namespace devserver
