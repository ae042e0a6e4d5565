#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tovan::test {

// What a session holds at one moment, each number read from where the
// objects live (the hub, the display lists, the GPU context, the caches, the
// run loop, the waits, the store), plus the process's resident memory. A
// long road reads them now and then; a number that keeps rising across
// rounds of the same play is something kept that should have gone.
struct SessionCounts {
    size_t listeners = 0;       // hub callbacks registered
    size_t eventTypes = 0;      // hub types with a record
    size_t displayObjects = 0;  // 2D display objects alive
    size_t gpuNodes = 0;        // GPU tree nodes alive
    size_t textures = 0;        // GPU textures alive
    size_t textureBytes = 0;    // their level 0 on the GPU
    size_t cachedTextures = 0;  // texture records kept by URL
    size_t skins = 0;           // skin libraries asked for
    size_t icons = 0;           // decoded icons kept
    size_t timers = 0;          // timers and delays due later
    size_t frameHandlers = 0;   // handlers of every display frame
    size_t busyWaits = 0;       // requests behind the busy indicator
    size_t replyWaits = 0;      // one-shot waits for a reply
    size_t storeEntries = 0;    // keys the local store knows
    size_t storeLoaded = 0;     // of those, values it holds decoded
    size_t residentKb = 0;      // the process's resident memory

    static SessionCounts read();

    // Column names, in the order values() gives them.
    static const std::vector<std::string>& names();
    std::vector<double> values() const;
};

}  // namespace tovan::test
