#pragma once

#include <cstdint>
#include <vector>

#include "engine/util/findPath/MyPoint.h"
#include "runtime/display/Point.h"

// The route finder of the player's role: a search on a lattice of 32-pixel
// steps from the start, using only the walk test the map model installs.
//
//     FindPath::isWalk = &MapData::isWalk;
//     if (const auto* path = FindPath::startFind(rolePos, tapped)) walkAlong(*path);
//
// The answer lists the goal first and the first waypoint after the start
// last (the start itself is left out), with the raw lattice path shortened
// to the points between which a straight line stays walkable. A blocked goal
// is first moved back toward the start onto the nearest walkable probe.
//
// A search looks at no more than MAX_NODES lattice points: a goal that cannot
// be reached ends there instead of flooding every loaded region, so a tap
// into a closed-off place costs a bounded moment and no memory growth.
//
// The working state is static and reused, so after the first searches have
// grown it a search allocates nothing; the list returned lives until the next
// search. A search must not be started from inside the walk test.
class FindPath {
public:
    using WalkTest = bool (*)(int32_t x, int32_t y);

    // From this raw path length on the greedy smoothing is used.
    static constexpr int THRESHOLD_LANGTH = 30;
    static constexpr int STEP = 32;
    // Lattice points one search may record, blocked ones included.
    static constexpr int MAX_NODES = 4096;

    // Whole-pixel world point -> may a role stand there. Null: nothing is.
    static inline WalkTest isWalk = nullptr;

    // The route, or null when there is none. Coordinates are cut to whole
    // pixels first.
    static const std::vector<rt::Point>* startFind(const rt::Point& startP, const rt::Point& endP);

    // How many lattice points the last search recorded; for tests and benches.
    static int lastNodeCount();

private:
    struct IntPoint {
        int32_t x = 0;
        int32_t y = 0;
    };

    static bool walk(int32_t x, int32_t y);
    static bool findEnd(const IntPoint& start, IntPoint& end);
    static bool search(const IntPoint& start, const IntPoint& end);
    static bool expand(int32_t current);
    static int32_t newNode(int32_t x, int32_t y);
    static int32_t* slot(int32_t x, int32_t y);
    static void inOpen(int32_t node, int32_t from);
    static void outOpen(int32_t node);
    static void getPath(int32_t current);
    static bool lineTest(const IntPoint& a, const IntPoint& b);
    static void shortCutPath();
    static void longCutPath();
};
