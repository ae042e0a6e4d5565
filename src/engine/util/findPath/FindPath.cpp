#include "engine/util/findPath/FindPath.h"

#include <algorithm>
#include <cmath>

#include "engine/system/Debug.h"

namespace {

// The lattice points of one search, found by coordinate in an open-addressed
// table. A slot belongs to the current search only when it carries the
// search's generation, so starting a search clears nothing.
constexpr uint32_t TABLE_SIZE = 4 * 4096;
static_assert((TABLE_SIZE & (TABLE_SIZE - 1)) == 0, "the table is indexed by a mask");
static_assert(TABLE_SIZE >= 2 * FindPath::MAX_NODES, "the table never fills");

// World points beyond this are cut to it, so lattice steps cannot overflow.
constexpr double COORD_LIMIT = 1 << 30;

// The neighbours in the order they are tried; straight and diagonal steps
// cost the same.
constexpr int32_t NEIGHBOURS[8][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr int32_t STEP_COST = 10;

struct State {
    std::vector<MyPoint> nodes;
    std::vector<int64_t> keys;
    std::vector<int32_t> values;
    std::vector<uint32_t> generations;
    uint32_t generation = 0;
    int32_t head = -1;
    int32_t tail = -1;
    int32_t goalX = 0;
    int32_t goalY = 0;
    bool capped = false;
    std::vector<rt::Point> raw;
    std::vector<rt::Point> result;

    State() {
        nodes.reserve(FindPath::MAX_NODES + 1);
        keys.resize(TABLE_SIZE);
        values.resize(TABLE_SIZE);
        generations.resize(TABLE_SIZE);
        raw.reserve(FindPath::MAX_NODES + 2);
        result.reserve(FindPath::MAX_NODES + 2);
    }
};

State& state() {
    static State s;
    return s;
}

int32_t whole(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<int32_t>(std::trunc(std::clamp(v, -COORD_LIMIT, COORD_LIMIT)));
}

// Lattice points are whole pixels, so the plain root is exact enough and
// much cheaper than hypot on a path that measures every neighbour.
double distance(double ax, double ay, double bx, double by) {
    const double dx = ax - bx, dy = ay - by;
    return std::sqrt(dx * dx + dy * dy);
}

// The step of at most 32 pixels from a toward b, each part cut toward zero.
void stepToward(double dx, double dy, double d, int32_t& sx, int32_t& sy) {
    sx = static_cast<int32_t>(std::trunc(FindPath::STEP * dx / d));
    sy = static_cast<int32_t>(std::trunc(FindPath::STEP * dy / d));
}

}  // namespace

bool FindPath::walk(int32_t x, int32_t y) {
    return isWalk && isWalk(x, y);
}

int FindPath::lastNodeCount() {
    return static_cast<int>(state().nodes.size());
}

const std::vector<rt::Point>* FindPath::startFind(const rt::Point& startP, const rt::Point& endP) {
    const IntPoint start{whole(startP.x), whole(startP.y)};
    IntPoint end{whole(endP.x), whole(endP.y)};
    state().nodes.clear();
    if (!findEnd(start, end)) {
        Debug::trace("#######终点不可到达");
        return nullptr;
    }
    if (!search(start, end)) return nullptr;
    return &state().result;
}

// A blocked goal moves back toward the start, 32 pixels at a time, onto the
// first walkable probe; probes stop before they pass the start.
bool FindPath::findEnd(const IntPoint& start, IntPoint& end) {
    if (walk(end.x, end.y)) return true;
    const double dx = static_cast<double>(end.x) - start.x;
    const double dy = static_cast<double>(end.y) - start.y;
    const double d = std::hypot(dx, dy);
    if (d == 0) return false;
    int32_t sx = 0, sy = 0;
    stepToward(dx, dy, d, sx, sy);
    for (int32_t k = 1;; ++k) {
        const int32_t px = end.x - k * sx;
        const int32_t py = end.y - k * sy;
        if (distance(px, py, end.x, end.y) >= d) return false;
        if (walk(px, py)) {
            end = {px, py};
            return true;
        }
    }
}

bool FindPath::search(const IntPoint& start, const IntPoint& end) {
    State& s = state();
    if (++s.generation == 0) {
        std::fill(s.generations.begin(), s.generations.end(), 0);
        s.generation = 1;
    }
    s.head = s.tail = -1;
    s.capped = false;
    s.goalX = end.x;
    s.goalY = end.y;
    // The start is the first node but is never entered in the table, so the
    // search may meet its point again as a neighbour.
    s.nodes.push_back(MyPoint{start.x, start.y});
    inOpen(0, -1);
    int32_t current = 0;
    for (;;) {
        if (expand(current)) {
            getPath(current);
            return true;
        }
        if (s.capped) {
            Debug::trace("findPath: node cap reached, no route");
            return false;
        }
        outOpen(current);
        if (s.head < 0) return false;
        current = s.head;
        s.nodes[current].isInClose = true;
    }
}

// Expands one node; true when a neighbour lies within one step of the goal,
// which ends the search at this node whether that neighbour is walkable or not.
bool FindPath::expand(int32_t current) {
    State& s = state();
    const int32_t cx = s.nodes[current].x;
    const int32_t cy = s.nodes[current].y;
    const int32_t tentative = s.nodes[current].g + STEP_COST;
    for (const auto& offset : NEIGHBOURS) {
        const int32_t nx = cx + offset[0] * STEP;
        const int32_t ny = cy + offset[1] * STEP;
        const double toGoal = distance(nx, ny, s.goalX, s.goalY);
        int32_t* known = slot(nx, ny);
        if (*known < 0) {
            if (static_cast<int>(s.nodes.size()) >= MAX_NODES) {
                s.capped = true;
                return false;
            }
            const int32_t node = newNode(nx, ny);
            *known = node;
            MyPoint& p = s.nodes[node];
            p.parent = current;
            if (walk(nx, ny)) {
                p.g = tentative;
                p.h = static_cast<int32_t>(toGoal);
                p.f = p.g + p.h;
                inOpen(node, current);
            } else {
                p.isInClose = true;
            }
        } else {
            MyPoint& p = s.nodes[*known];
            if (!p.isInClose && p.g > tentative) {
                outOpen(*known);
                p.g = tentative;
                p.parent = current;
                p.h = static_cast<int32_t>(toGoal);
                p.f = p.g + p.h;
                inOpen(*known, current);
            }
        }
        if (toGoal < STEP) return true;
    }
    return false;
}

int32_t FindPath::newNode(int32_t x, int32_t y) {
    State& s = state();
    s.nodes.push_back(MyPoint{x, y});
    return static_cast<int32_t>(s.nodes.size() - 1);
}

int32_t* FindPath::slot(int32_t x, int32_t y) {
    State& s = state();
    const int64_t key = (static_cast<int64_t>(x) << 32) | static_cast<uint32_t>(y);
    uint64_t h = static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull;
    for (uint32_t i = static_cast<uint32_t>(h >> 40) & (TABLE_SIZE - 1);; i = (i + 1) & (TABLE_SIZE - 1)) {
        if (s.generations[i] != s.generation) {
            s.generations[i] = s.generation;
            s.keys[i] = key;
            s.values[i] = -1;
            return &s.values[i];
        }
        if (s.keys[i] == key) return &s.values[i];
    }
}

// The open list stays sorted by f. A node goes in by a walk that starts at
// the node being expanded, where new nodes usually belong: backward past
// larger f values (landing after equal ones), or forward past smaller ones
// (landing before equal ones).
void FindPath::inOpen(int32_t node, int32_t from) {
    State& s = state();
    auto& n = s.nodes;
    n[node].inOpen = true;
    if (s.head < 0) {
        n[node].prev = n[node].next = -1;
        s.head = s.tail = node;
        return;
    }
    const int32_t f = n[node].f;
    if (from >= 0 && f < n[from].f) {
        int32_t p = from;
        while (p >= 0 && n[p].f > f) p = n[p].prev;
        // After p, or at the head when the walk ran off it.
        const int32_t after = p >= 0 ? n[p].next : s.head;
        n[node].prev = p;
        n[node].next = after;
        if (p >= 0)
            n[p].next = node;
        else
            s.head = node;
        if (after >= 0)
            n[after].prev = node;
        else
            s.tail = node;
        return;
    }
    int32_t p = from >= 0 ? from : s.head;
    while (p >= 0 && n[p].f < f) p = n[p].next;
    // Before p, or at the tail when the walk ran off it.
    const int32_t before = p >= 0 ? n[p].prev : s.tail;
    n[node].next = p;
    n[node].prev = before;
    if (p >= 0)
        n[p].prev = node;
    else
        s.tail = node;
    if (before >= 0)
        n[before].next = node;
    else
        s.head = node;
}

void FindPath::outOpen(int32_t node) {
    State& s = state();
    MyPoint& p = s.nodes[node];
    if (!p.inOpen) return;
    if (p.prev >= 0)
        s.nodes[p.prev].next = p.next;
    else
        s.head = p.next;
    if (p.next >= 0)
        s.nodes[p.next].prev = p.prev;
    else
        s.tail = p.prev;
    p.prev = p.next = -1;
    p.inOpen = false;
}

void FindPath::getPath(int32_t current) {
    State& s = state();
    s.raw.clear();
    s.raw.emplace_back(s.goalX, s.goalY);
    for (int32_t n = current; n >= 0; n = s.nodes[n].parent) s.raw.emplace_back(s.nodes[n].x, s.nodes[n].y);
    s.result.clear();
    if (static_cast<int>(s.raw.size()) < THRESHOLD_LANGTH) {
        shortCutPath();
    } else {
        longCutPath();
    }
    if (s.result.empty()) s.result.assign(s.raw.begin(), s.raw.end() - 1);
}

// Probes every 32 pixels from a toward b, b itself left out; any blocked
// probe blocks the line.
bool FindPath::lineTest(const IntPoint& a, const IntPoint& b) {
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    const double d = std::hypot(dx, dy);
    if (d == 0) return true;
    int32_t sx = 0, sy = 0;
    stepToward(dx, dy, d, sx, sy);
    for (int32_t k = 1;; ++k) {
        const int32_t px = a.x + k * sx;
        const int32_t py = a.y + k * sy;
        if (distance(px, py, a.x, a.y) >= d) return true;
        if (!walk(px, py)) return false;
    }
}

namespace {

// Neighbours in the raw path are joined by one lattice step and pass untested.
bool sees(const std::vector<rt::Point>& raw, size_t from, size_t to,
          bool (*line)(double, double, double, double)) {
    if (from == to + 1 || to == from + 1) return true;
    return line(raw[from].x, raw[from].y, raw[to].x, raw[to].y);
}

}  // namespace

// Exhaustive: from each anchor, the point nearest the goal that it sees.
void FindPath::shortCutPath() {
    State& s = state();
    auto line = [](double ax, double ay, double bx, double by) {
        return lineTest({static_cast<int32_t>(ax), static_cast<int32_t>(ay)},
                        {static_cast<int32_t>(bx), static_cast<int32_t>(by)});
    };
    const size_t n = s.raw.size();
    if (n == 2) {
        s.result.push_back(s.raw[0]);
        return;
    }
    // Built from the start outward and turned round at the end: goal first.
    size_t anchor = n - 1;
    while (anchor != 0) {
        size_t candidate = 0;
        while (candidate + 1 < anchor && !sees(s.raw, anchor, candidate, line)) ++candidate;
        s.result.push_back(s.raw[candidate]);
        anchor = candidate;
    }
    std::reverse(s.result.begin(), s.result.end());
}

// Greedy: walks toward the goal while the anchor still sees the candidate,
// and moves the anchor to the last point it saw when it does not.
void FindPath::longCutPath() {
    State& s = state();
    auto line = [](double ax, double ay, double bx, double by) {
        return lineTest({static_cast<int32_t>(ax), static_cast<int32_t>(ay)},
                        {static_cast<int32_t>(bx), static_cast<int32_t>(by)});
    };
    const size_t n = s.raw.size();
    size_t anchor = n - 1;
    size_t candidate = n - 2;
    size_t lastGood = candidate;
    size_t failures = 0;
    for (;;) {
        if (sees(s.raw, anchor, candidate, line)) {
            lastGood = candidate;
            if (candidate == 0) {
                s.result.push_back(s.raw[0]);
                break;
            }
            --candidate;
        } else {
            if (++failures > n + 1 || lastGood == anchor) break;
            anchor = lastGood;
            s.result.push_back(s.raw[anchor]);
        }
    }
    std::reverse(s.result.begin(), s.result.end());
}
