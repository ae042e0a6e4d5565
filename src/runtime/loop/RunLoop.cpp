#include "runtime/loop/RunLoop.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rt {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// 2026-01-01T00:00:00Z: a fixed wall time, so calendar-dependent tests repeat.
constexpr double kDefaultVirtualWallTime = 1767225600000.0;
// Sources (sockets, curl, the window) have no handle to wait on, so the real
// driver wakes at least this often to poll them.
constexpr double kMaxWaitMs = 4.0;
constexpr double kMinFrameRate = 0.01;
constexpr double kMaxFrameRate = 1000.0;

double systemMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

// Never restarts, not even on reset, so a stale id held by an old timer can
// never cancel a task scheduled later.
RunLoop::Id nextId = 1;

}  // namespace

struct RunLoop::State {
    struct FrameHandler {
        Id id;  // 0 once removed during a frame
        Task task;
    };
    using TaskKey = std::pair<double, Id>;  // due time, then scheduling order

    Driver driver = Driver::Real;

    double virtualNow = 0;
    SteadyClock::time_point realStart = SteadyClock::now();
    // Virtual: wall time = wallOffset + now(); real: system time + wallOffset.
    double wallOffset = 0;

    double frameRate = 30;
    double frameOrigin = 0;  // time of frame slot 0 for the current rate
    uint64_t frameSlot = 0;  // slots counted from frameOrigin
    uint64_t frameCount = 0;
    std::vector<FrameHandler> frameHandlers;
    int frameDepth = 0;
    bool frameHandlersDirty = false;

    std::map<TaskKey, Task> tasks;
    std::unordered_map<Id, double> taskDue;

    // Two buffers that swap on every turn, so posting allocates nothing once
    // both have grown.
    std::vector<Task> posted;
    std::vector<Task> postedSpare;

    std::mutex foreignMutex;
    std::vector<Task> foreign;
    std::atomic<bool> hasForeign{false};

    std::vector<Source*> sources;  // null once removed during a poll
    int pollDepth = 0;
    bool sourcesDirty = false;

    bool quit = false;
};

RunLoop& RunLoop::instance() {
    // Never destroyed: timers and sockets held by other statics may still
    // cancel or remove themselves during exit.
    static RunLoop* loop = new RunLoop();
    return *loop;
}

RunLoop::RunLoop() : state_(new State()) {
    reset(Driver::Real);
}

void RunLoop::reset(Driver driver) {
    State& s = *state_;
    // Destroying a task may run destructors that call back into the loop, so
    // everything is moved out first and dies at the end of this function.
    auto tasks = std::move(s.tasks);
    auto handlers = std::move(s.frameHandlers);
    auto posted = std::move(s.posted);
    std::vector<Task> foreign;
    {
        std::lock_guard lock(s.foreignMutex);
        foreign.swap(s.foreign);
        s.hasForeign = false;
    }
    s.tasks.clear();
    s.taskDue.clear();
    s.frameHandlers.clear();
    s.posted.clear();
    s.postedSpare.clear();
    s.sources.clear();
    s.frameHandlersDirty = false;
    s.sourcesDirty = false;

    s.driver = driver;
    s.virtualNow = 0;
    s.realStart = SteadyClock::now();
    s.wallOffset = driver == Driver::Virtual ? kDefaultVirtualWallTime : 0;
    s.frameRate = 30;
    s.frameOrigin = 0;
    s.frameSlot = 0;
    s.frameCount = 0;
    s.quit = false;
}

RunLoop::Driver RunLoop::driver() const {
    return state_->driver;
}

double RunLoop::now() const {
    const State& s = *state_;
    if (s.driver == Driver::Virtual) return s.virtualNow;
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - s.realStart).count();
}

double RunLoop::wallTime() const {
    const State& s = *state_;
    if (s.driver == Driver::Virtual) return s.wallOffset + s.virtualNow;
    return systemMs() + s.wallOffset;
}

void RunLoop::setWallTime(double msSinceEpoch) {
    if (!std::isfinite(msSinceEpoch)) return;
    State& s = *state_;
    s.wallOffset = msSinceEpoch - (s.driver == Driver::Virtual ? s.virtualNow : systemMs());
}

void RunLoop::setFrameRate(double framesPerSecond) {
    if (std::isnan(framesPerSecond)) return;
    State& s = *state_;
    // The new rate counts from the last frame slot, so the next frame comes one
    // new period after the last one instead of jumping.
    s.frameOrigin = s.frameOrigin + static_cast<double>(s.frameSlot) * 1000.0 / s.frameRate;
    s.frameSlot = 0;
    s.frameRate = std::clamp(framesPerSecond, kMinFrameRate, kMaxFrameRate);
}

double RunLoop::frameRate() const {
    return state_->frameRate;
}

uint64_t RunLoop::frameCount() const {
    return state_->frameCount;
}

size_t RunLoop::scheduledCount() const {
    return state_->tasks.size();
}

// Those removed during a frame keep their slot, with id 0, until it ends.
size_t RunLoop::frameHandlerCount() const {
    const auto& handlers = state_->frameHandlers;
    return size_t(std::count_if(handlers.begin(), handlers.end(),
                                [](const State::FrameHandler& h) { return h.id != 0; }));
}

RunLoop::Id RunLoop::addFrameHandler(Task handler) {
    if (!handler) return 0;
    const Id id = nextId++;
    state_->frameHandlers.push_back({id, std::move(handler)});
    return id;
}

void RunLoop::removeFrameHandler(Id id) {
    State& s = *state_;
    if (id == 0) return;
    auto it = std::find_if(s.frameHandlers.begin(), s.frameHandlers.end(),
                           [id](const State::FrameHandler& h) { return h.id == id; });
    if (it == s.frameHandlers.end()) return;
    Task dying = std::move(it->task);
    if (s.frameDepth > 0) {
        // The frame walks the vector by index; leave a hole and close it after.
        it->id = 0;
        it->task = Task();
        s.frameHandlersDirty = true;
    } else {
        s.frameHandlers.erase(it);
    }
}

RunLoop::Id RunLoop::schedule(double delayMs, Task task) {
    if (!task) return 0;
    State& s = *state_;
    if (!(delayMs > 0)) delayMs = 0;  // negative and NaN delays mean "as soon as possible"
    const Id id = nextId++;
    const double due = now() + delayMs;
    s.tasks.emplace(State::TaskKey{due, id}, std::move(task));
    s.taskDue.emplace(id, due);
    return id;
}

void RunLoop::cancel(Id id) {
    State& s = *state_;
    auto found = s.taskDue.find(id);
    if (found == s.taskDue.end()) return;  // never scheduled, already ran or cancelled
    auto it = s.tasks.find({found->second, id});
    s.taskDue.erase(found);
    if (it == s.tasks.end()) return;
    Task dying = std::move(it->second);
    s.tasks.erase(it);
}

void RunLoop::post(Task task) {
    if (task) state_->posted.push_back(std::move(task));
}

void RunLoop::postFromThread(Task task) {
    if (!task) return;
    State& s = *state_;
    std::lock_guard lock(s.foreignMutex);
    s.foreign.push_back(std::move(task));
    s.hasForeign.store(true, std::memory_order_release);
}

void RunLoop::addSource(Source* source) {
    State& s = *state_;
    if (!source || std::find(s.sources.begin(), s.sources.end(), source) != s.sources.end()) return;
    s.sources.push_back(source);
}

void RunLoop::removeSource(Source* source) {
    State& s = *state_;
    auto it = std::find(s.sources.begin(), s.sources.end(), source);
    if (it == s.sources.end()) return;
    if (s.pollDepth > 0) {
        *it = nullptr;
        s.sourcesDirty = true;
    } else {
        s.sources.erase(it);
    }
}

void RunLoop::turn() {
    // Taken before anything runs: what this turn schedules waits for the next.
    const Id limit = nextId;
    pollSources();
    runPosted();
    runDueTasks(limit);
}

void RunLoop::pollSources() {
    State& s = *state_;
    ++s.pollDepth;
    const size_t count = s.sources.size();
    for (size_t i = 0; i < count && i < s.sources.size(); ++i) {
        if (Source* source = s.sources[i]) source->poll();
    }
    if (--s.pollDepth == 0 && s.sourcesDirty) {
        std::erase(s.sources, nullptr);
        s.sourcesDirty = false;
    }
}

void RunLoop::runPosted() {
    State& s = *state_;
    if (s.hasForeign.load(std::memory_order_acquire)) {
        std::lock_guard lock(s.foreignMutex);
        for (Task& task : s.foreign) s.posted.push_back(std::move(task));
        s.foreign.clear();
        s.hasForeign.store(false, std::memory_order_relaxed);
    }
    if (s.posted.empty()) return;
    // Tasks posted while these run go to the other buffer, for the next turn.
    std::vector<Task> batch = std::move(s.postedSpare);
    batch.clear();
    batch.swap(s.posted);
    for (const Task& task : batch) task.invoke();
    batch.clear();
    // A nested turn (runUntil from inside a task) may have left a buffer there.
    if (s.postedSpare.capacity() < batch.capacity()) s.postedSpare = std::move(batch);
}

void RunLoop::runDueTasks(Id limit) {
    State& s = *state_;
    const double time = now();
    for (;;) {
        auto it = s.tasks.begin();
        while (it != s.tasks.end() && it->first.first <= time && it->first.second >= limit) ++it;
        if (it == s.tasks.end() || it->first.first > time) return;
        // Unlinked before it runs, so it may schedule or cancel anything.
        Task task = std::move(it->second);
        s.taskDue.erase(it->first.second);
        s.tasks.erase(it);
        task.invoke();
    }
}

bool RunLoop::hasWorkNow() const {
    const State& s = *state_;
    if (!s.posted.empty() || s.hasForeign.load(std::memory_order_acquire)) return true;
    return !s.tasks.empty() && s.tasks.begin()->first.first <= now();
}

double RunLoop::nextTaskDue() const {
    const State& s = *state_;
    return s.tasks.empty() ? kInfinity : s.tasks.begin()->first.first;
}

double RunLoop::nextFrameDue() const {
    const State& s = *state_;
    // From the slot number each time rather than by adding periods, so 30
    // frames at 30 per second end at exactly 1000 ms.
    return s.frameOrigin + static_cast<double>(s.frameSlot + 1) * 1000.0 / s.frameRate;
}

void RunLoop::runFrame() {
    State& s = *state_;
    ++s.frameSlot;
    ++s.frameCount;
    ++s.frameDepth;
    // In place and by index: handlers appended during the frame lie beyond
    // `count` and wait for the next frame; removed ones are holes.
    const size_t count = s.frameHandlers.size();
    for (size_t i = 0; i < count && i < s.frameHandlers.size(); ++i) {
        if (s.frameHandlers[i].id == 0) continue;
        if (!s.frameHandlers[i].task.invoke() && i < s.frameHandlers.size()) {
            removeFrameHandler(s.frameHandlers[i].id);  // its object is gone
        }
    }
    if (--s.frameDepth == 0 && s.frameHandlersDirty) {
        std::erase_if(s.frameHandlers, [](const State::FrameHandler& h) { return h.id == 0; });
        s.frameHandlersDirty = false;
    }
}

void RunLoop::skipMissedFrames() {
    State& s = *state_;
    const double time = now();
    if (nextFrameDue() > time) return;
    // After a stall the real driver drops the frames it missed instead of
    // running them back to back.
    s.frameSlot = static_cast<uint64_t>(std::floor((time - s.frameOrigin) * s.frameRate / 1000.0));
}

void RunLoop::setVirtualNow(double ms) {
    state_->virtualNow = std::max(state_->virtualNow, ms);
}

void RunLoop::run() {
    State& s = *state_;
    s.quit = false;
    if (s.driver == Driver::Virtual) {
        // Jumps from event to event; only quit() ends it.
        while (!s.quit) advanceTo(std::min(nextTaskDue(), nextFrameDue()));
        return;
    }
    while (!s.quit) {
        turn();
        if (s.quit) break;
        if (nextFrameDue() <= now()) {
            runFrame();
            skipMissedFrames();
        }
        if (s.quit || hasWorkNow()) continue;
        const double wait = std::min(nextTaskDue(), nextFrameDue()) - now();
        if (wait > 0) {
            std::this_thread::sleep_for(
                std::chrono::duration<double, std::milli>(std::min(wait, kMaxWaitMs)));
        }
    }
}

void RunLoop::quit() {
    state_->quit = true;
}

void RunLoop::advance(double ms) {
    if (state_->driver != Driver::Virtual || !(ms >= 0) || !std::isfinite(ms)) return;
    advanceTo(state_->virtualNow + ms);
}

void RunLoop::runFrames(int frames) {
    State& s = *state_;
    if (s.driver != Driver::Virtual || frames <= 0) return;
    advanceTo(s.frameOrigin + static_cast<double>(s.frameSlot + frames) * 1000.0 / s.frameRate);
}

void RunLoop::advanceTo(double target) {
    for (;;) {
        turn();
        // Posted work and tasks scheduled for now run before time moves.
        if (hasWorkNow()) continue;
        const double task = nextTaskDue();
        const double frame = nextFrameDue();
        if (std::min(task, frame) > target) break;
        if (task <= frame) {
            setVirtualNow(task);  // the turn at the top of the loop runs it
            continue;
        }
        setVirtualNow(frame);
        turn();
        runFrame();
    }
    if (std::isfinite(target)) setVirtualNow(target);
}

bool RunLoop::runUntil(const std::function<bool()>& done, int maxTurns) {
    for (int i = 0; i < maxTurns; ++i) {
        if (done()) return true;
        turn();
    }
    return done();
}

}  // namespace rt
