#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/display/DisplayFwd.h"
#include "runtime/loop/Listener.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// A number drawn as a row of digit clips, and its roll from the number shown
// up by a gain within at most ROLL_FRAME display frames: one unit a frame
// for small gains, a twentieth of the gain a frame for larger ones, the exact
// end value on the last frame.
//
// The row is a container whose children "txt_0", "txt_1", ... (place 0 on
// the left) are digit clips; frame d + 1 shows digit d. A number shorter
// than the row hides the leftmost clips and shifts the row right by
// MC_OFFSET per hidden place, so it stays on the row's right edge:
//
//     roll = std::make_shared<FightpowerNumberRoll>(row, rt::listener(this, &Popup::onRollEnd));
//     roll->setMcNumber(1200);
//     roll->startRoll(35);
//
// What the row shows is the state: each step reads the visible digits back.
// The roll holds the row; it steps on the hub's "enterFrame" only while a
// roll runs.
class FightpowerNumberRoll : public rt::Object {
public:
    static constexpr int ROLL_FRAME = 20;
    static constexpr int MC_OFFSET = 14;

    explicit FightpowerNumberRoll(std::shared_ptr<rt::DisplayObjectContainer> row, rt::Task fun = {});
    ~FightpowerNumberRoll() override;

    // Shows n (a negative n as 0); digits beyond the row's last clip are not
    // shown.
    void setMcNumber(int64_t n);
    // Rolls from the number shown to that number plus gain; a roll still
    // running first jumps to its end. A gain of 0 does nothing.
    void startRoll(int64_t gain);
    // Shows the end value of the running roll (0 when none runs) and stops.
    void rightNowOver();
    // Stops; the digits stay as they are.
    void clear();
    bool isOver() const { return !listening_; }
    // The number the visible digit clips of a row show.
    static int64_t txtMcToNumber(const rt::DisplayObjectContainer& row);

    std::shared_ptr<rt::DisplayObjectContainer> mc;
    rt::Task fun;
    int mcOffsetNumber = 0;
    int64_t prevAddNumber = 0;
    int64_t prevFinalNumber = 0;
    int currFrame = 0;
    int64_t frameAddNumber = 0;

private:
    using Digits = std::vector<std::shared_ptr<rt::MovieClip>>;
    static Digits digitClips(const rt::DisplayObjectContainer& row);
    static int64_t read(const Digits& digits);
    void onFrame(const rt::Value& payload);
    void stop();

    Digits digits_;
    bool listening_ = false;
};
