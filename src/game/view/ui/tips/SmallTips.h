#pragma once

#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

// One framed line or paragraph of HTML at a point of the tips layer, for
// short explanations (a prize without an item row, what an attribute
// means). The next press anywhere closes it and announces that with
// "small_tips_hide", on which the screen that opened it drops its highlight:
//
//     SmallTips::show("<FONT SIZE=\"18\" COLOR=\"#ffc600\">" + text + "</FONT>", x, y);
//
// It has a frame of its own, so it can stand beside an open tooltip panel,
// and neither frame nor text takes touches: a press on it reaches what lies
// beneath. Texts up to 250 wide stay on one line; longer ones wrap at 250.
class SmallTips {
public:
    static constexpr EventName SMALL_TIPS_HIDE = "small_tips_hide";
    static constexpr int TXT_MAX_WIDTH = 250;
    static constexpr int TXT_MIN_WIDTH = 10;
    static constexpr int TXT_MIN_HEIGHT = 50;

    // Keeps the layer and makes the frame and text; run once by TipsManager::init.
    static void init(const std::shared_ptr<rt::Sprite>& tipsLayer);
    // (x, y): the frame's top-left corner on the tips layer, in UI units.
    static void show(std::string_view htmlText, double x, double y);

    static const std::shared_ptr<rt::Sprite>& frame() { return frame_; }
    static const std::shared_ptr<rt::TextField>& txt() { return txt_; }
    // Forgets the layer, frame and text and stops listening; for tests.
    static void reset();

private:
    static void onTouchBegin(const rt::Value& payload);

    static inline std::weak_ptr<rt::Sprite> tipsLayer_;
    static inline std::shared_ptr<rt::Sprite> frame_;
    static inline int corner_ = 0;
    static inline std::shared_ptr<rt::TextField> txt_;
};
