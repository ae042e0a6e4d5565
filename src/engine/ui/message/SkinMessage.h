#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/display/DropShadowFilter.h"
#include "runtime/display/Sprite.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/text/TextFormat.h"
#include "runtime/value/Value.h"

// One framed toast: a line (or a few wrapped lines) of amber text in a box
// drawn by a skin of nine parts "mc1" to "mc9" (7 8 9 on top, 4 5 6 in the
// middle, 1 2 3 at the bottom; mc1's size is the corner), stretched around
// the text. Message makes them, pools them and keeps the ones on screen.
//
// show centres the toast on the logical stage and lets it rise by its own
// height over TIME ms; once in place it stays hideTime ms and goes. A newer
// toast pushes the ones on screen up so that they stack above it, each
// touching the next, and gives them shorter stays the higher they are
// (1500, 1000, 500 ms); a toast pushed for the fourth time goes at once, so
// at most four are on screen. Leaving, it dispatches DISPOSE with itself on
// the hub, for Message to pool it.
//
// A new object stays 1000 ms; once it has left, 2000 ms on every later use.
// Toasts take no pointer input, so they never block the screen beneath.
class SkinMessage : public rt::Sprite {
public:
    static constexpr int32_t TIME = 300;
    static constexpr int32_t HIDE_TIME = 2000;
    static constexpr EventName DISPOSE = "util_skin_message_dispose";
    static constexpr int32_t P_WIDTH = 380;
    static constexpr int32_t MIN_P_HEIGH = 35;
    static constexpr int32_t OUT_FRAME_DISTANCE_X = 10;
    static constexpr int32_t OUT_FRAME_DISTANCE_Y = 7;
    static constexpr int32_t HEIGHT_ADD = 4;

    using List = std::vector<std::shared_ptr<SkinMessage>>;

    // The text style of every toast, framed or plain: bold amber 24 with a
    // thin dark outline.
    static rt::TextFormat textFormat();
    static rt::DropShadowFilter shadow();
    // Sets a field up in that style, wrapping at `width`.
    static void styleText(rt::TextField& field, double width);

    // A skin that is no container (or none) gives a toast without a frame.
    explicit SkinMessage(std::shared_ptr<rt::DisplayObject> skin);
    ~SkinMessage() override;

    // Shows the text on top of `parent`, pushes the toasts of `stageList`
    // (oldest first) up and appends itself to it.
    void show(std::string_view text, List& stageList, rt::DisplayObjectContainer& parent);

    // How often newer toasts pushed this one since it appeared.
    int32_t count = 0;
    // The stay once in place, in ms.
    int32_t hideTime = 1000;

    const std::shared_ptr<rt::TextField>& textField() const { return txt_; }

private:
    std::shared_ptr<SkinMessage> self();
    void layout(std::string_view text);
    void sizeSkin(double w, double h);
    void push(double t, int32_t hold);
    void moveTo(double y);
    void onMoveEnd(const rt::Value& param);
    void armHide();
    void cancelHide();
    void onHideTime();
    void remove();

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::TextField> txt_;
    double cornerWidth_ = 0;
    double cornerHeight_ = 0;
    rt::RunLoop::Id hideTimer_ = 0;
};
