#pragma once

#include <memory>

// The runner of the scripted task events, made once at the first world
// entry and kept. Until the scripted events are built it holds no players
// and runs nothing; the layer stack drives it through these calls.
// stand-in: subsystem 9 (tasks and scripted events)
class TaskEventMain {
public:
    static inline std::shared_ptr<TaskEventMain> instance;

    // Starts loading the script of every registered task event.
    void onLoadTaskEventAll() {}
    void setup() {}
    void stop() {}
    // Hides every task-event player.
    void clear() {}
};
