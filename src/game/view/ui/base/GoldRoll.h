#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/DisplayFwd.h"
#include "runtime/loop/Listener.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// Counts the number a text field shows up by a gain within at most
// ROLL_FRAME display frames: one per frame for small gains, a twentieth of
// the gain per frame for larger ones, the exact end value on the last frame.
// The roll keeps the number its field shows, so its owner writes the field
// through setValue and reads the count back with value(), never from the
// text. A field showing an amount that UiConfig::setMoney shortened
// (ten-thousands or hundred-millions) is never rolled.
//
//     roll_ = std::make_shared<GoldRoll>(coinTxt, rt::listener(this, &Tree::onRolled));
//     roll_->setValue(PlayerData::gold());
//     roll_->startRoll(gain);
//
// It steps on the hub's "enterFrame" while a roll runs, and only then.
class GoldRoll : public rt::Object {
public:
    static constexpr int ROLL_FRAME = 20;

    explicit GoldRoll(std::shared_ptr<rt::TextField> txt, rt::Task fun = {});
    ~GoldRoll() override;

    void startRoll(int64_t gain);
    // Shows the end value of the running roll (0 when none runs) and stops.
    void rightNowOver();
    // Stops; the text stays as it is.
    void clear();
    // Stops and shows amount, as its digits or as the given text (a
    // shortened amount, which no roll will count up).
    void setValue(int64_t amount);
    void setValue(int64_t amount, const std::string& text);
    // Shows value() + gain at once, after a running roll has jumped to its end.
    void addAtOnce(int64_t gain);
    // The number the field shows now.
    int64_t value() const { return value_; }
    bool isOver() const { return prevFinalMoney == 0; }

    std::shared_ptr<rt::TextField> txt;
    rt::Task fun;
    int64_t prevAddMoney = 0;
    int64_t prevFinalMoney = 0;
    int currFrame = 0;
    int64_t frameAddMoney = 0;

private:
    void onFrame(const rt::Value& payload);
    void show(int64_t amount);
    void stop();

    int64_t value_ = 0;
    bool listening_ = false;
};
