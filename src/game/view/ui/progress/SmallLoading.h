#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

// The busy indicator: a spinner over a backdrop that takes every touch, on
// top of ALL_LAYER, so it lies above the whole UI root with its tooltips and
// dialogs. Shows are counted, so nested waits stack and each hide takes one
// off:
//
//     SmallLoading::show(0);   // invisible, but blocks input while a skin loads
//     ...
//     SmallLoading::hide();
//
// The backdrop keeps the alpha of the show that began the busy period. The
// last hide takes it off one display frame later, so a request that ends
// and another that starts in the same frame show no gap.
//
// A busy period always ends: one in which nothing moves (no show, hide or
// new text) for TIME_OUT ends by itself and tells the player NO_ANSWER. It
// is the guard of every wait, whoever began it, and lies beyond the time-outs
// of the waits that have their own (BusyReply, the login road), so those
// speak first.
class SmallLoading {
public:
    static constexpr std::string_view SKIN = "asset.ui.SmallLoading";
    static constexpr double TIME_OUT = 20000;
    // "Connecting to the server failed".
    static constexpr int NO_ANSWER = 1111;

    // Makes the spinner and the backdrop from the public skins; the tips
    // manager runs it once they are in. A show before that makes them
    // without the spinner's skin, so the backdrop still blocks input.
    static void init();
    static void show(double alpha = 0.5, bool spinner = true, std::string_view text = {});
    static void hide();
    static void hideAll();
    static bool isShow() { return count_ > 0; }
    static void setTxt(std::string_view text);
    static void align();

    static int count() { return count_; }
    static double alpha() { return alpha_; }
    // Whether the spinner is on screen.
    static bool hasSpinner();
    static const std::shared_ptr<rt::DisplayObjectContainer>& spinner() { return spinner_; }
    static const std::shared_ptr<rt::Sprite>& backdrop() { return backdrop_; }

    // Forgets the pieces and the count, as a new process would; for tests.
    static void reset();

private:
    static void onEnterFrame(const rt::Value& payload);
    static void onTimeOut();
    // (Re)starts the wait of the busy period; stops it when the period is over.
    static void watch();
    static void takeOff();
    static void playSpinner(bool play);

    static inline std::shared_ptr<rt::DisplayObjectContainer> spinner_;
    static inline std::shared_ptr<rt::TextField> txt_;
    static inline std::shared_ptr<rt::Sprite> backdrop_;
    static inline int count_ = 0;
    static inline double alpha_ = 0.5;
    static inline bool pendingRemoval_ = false;
    static inline uint64_t timeOut_ = 0;
};
