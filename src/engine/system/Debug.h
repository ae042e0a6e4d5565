#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/DisplayFwd.h"
#include "runtime/display/EventDispatcher.h"
#include "runtime/value/Value.h"

namespace rt {
class Event;
}

// The developers' overlay: a frame-rate and traffic line, a line of per-frame
// counters, the client version and a log of the last lines written with trace.
//
//     Debug::trace("texture", url, "failed");   // goes nowhere until start()
//     Debug::start(StageManager::stage, Config::VERSION);
//
// Nothing in the client calls start, so in a normal run the overlay never
// exists and trace returns before turning its arguments into text. Other
// parts may feed the counters at any time; the overlay reads presentNum and
// the zdy counters once per "enterFrame" of the hub and sets them back to 0,
// while the byte totals only grow.
//
// Traced values are shown as plain text, never as markup: they are often
// names, URLs or server texts.
//
// The overlay is built at the first start given a stage and lives for the
// process on that stage; start and stop only show and hide it.
class Debug {
public:
    // The log is emptied by the first trace after it grew past this many
    // lines as laid out (wrapped lines count).
    static constexpr int MAX_LINES = 40;
    static constexpr double LOG_WIDTH = 200;

    static inline int presentNum = 0;
    static inline int zdy1 = 0;
    static inline int zdy2 = 0;
    static inline int zdy3 = 0;
    static inline uint32_t allSend = 0;
    static inline uint32_t allReceived = 0;
    static inline bool isPlayer = false;

    static void start(const std::shared_ptr<rt::Stage>& stage, std::string_view version = "");
    static void stop();

    // Appends one line: each value's text and a space ("null " for an absent
    // value), then a line end.
    template <typename... Values>
    static void trace(const Values&... values) {
        if (!log_) return;
        const rt::Value list[] = {rt::Value(values)..., rt::Value()};
        appendLine(list, sizeof...(Values));
    }

    static std::string bytesToString(uint32_t n);

    // The overlay's parts, null until it is built; for tests and tools.
    static rt::Sprite* panel() { return panel_.get(); }
    static const rt::TextField* fpsLine() { return fps_.get(); }
    static const rt::TextField* counterLine() { return counters_.get(); }
    static const rt::TextField* versionLine() { return version_.get(); }
    static const rt::TextField* logField() { return log_.get(); }

    // Drops the overlay and every registration and zeroes the counters, so a
    // test starts from a client that never started it.
    static void reset();

private:
    static void build(const std::shared_ptr<rt::Stage>& stage, std::string_view version);
    static void appendLine(const rt::Value* values, size_t count);
    static void onEnterFrame(const rt::Value& payload);
    static void onResize(rt::Event& event);
    static void removeListeners();
    static rt::EventListener resizeListener();
    static rt::Callback enterFrameListener();

    static std::shared_ptr<rt::Sprite> panel_;
    static std::shared_ptr<rt::TextField> fps_;
    static std::shared_ptr<rt::TextField> counters_;
    static std::shared_ptr<rt::TextField> version_;
    static std::shared_ptr<rt::TextField> log_;
    static std::weak_ptr<rt::Stage> stage_;
    static int frames_;
    static double lastUpdate_;
};
