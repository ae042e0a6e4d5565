#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/display/DisplayFwd.h"
#include "runtime/text/TextField.h"
#include "runtime/value/Value.h"

// The plain toast, for a client without the toast skin: one shadowed text a
// third of the way down the stage that fades in while it rises, holds, rises
// and fades a little more, and goes after 70 display frames. There is one;
// a new text while it shows replaces the text and starts it over.
//
// It steps on the hub's "enterFrame" only while it shows.
class TxtMessage : public rt::TextField {
public:
    static constexpr int32_t P_WIDTH = 320;
    static constexpr int32_t SPEED = 2;
    static constexpr int32_t HEIGHT_ADD = 4;
    static constexpr int32_t LAST_FRAME = 70;

    TxtMessage();
    ~TxtMessage() override;

    void show(std::string_view text, rt::DisplayObjectContainer& parent);
    int32_t frameCount() const { return frame_; }

private:
    void onEnterFrame(const rt::Value& payload);

    int32_t frame_ = 0;
};
