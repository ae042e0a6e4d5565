#pragma once

namespace rt {

class HttpLoader;

// Turns every running HTTP transfer on each loop turn. Loaders add themselves
// when a request starts and remove themselves when it ends or they are
// destroyed; the poller's one loop source is never removed, so a loader may
// come and go from inside any notice.
class HttpPoller {
public:
    static void add(HttpLoader* loader);
    static void remove(HttpLoader* loader);
    static bool turn(HttpLoader* loader);
};

}  // namespace rt
