#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"

// One day's mark on the week lottery's panel: the day's name, and a tick
// once the day's activity points were reached; a past day whose points were
// missed shows the mark's red frame, so the player sees why no number can
// be had this week.
class TicketWeekItem {
public:
    // index 1 (Monday) to 7 (Sunday); value, the points the day needs.
    TicketWeekItem(std::shared_ptr<rt::MovieClip> skin, int index, int value);

    // points: what the player has on that day; today: the cycle's weekday.
    void update(int points, int today);

    int index() const { return index_; }
    int value() const { return value_; }
    const std::shared_ptr<rt::MovieClip>& skin() const { return skin_; }

private:
    std::shared_ptr<rt::MovieClip> skin_;
    int index_;
    int value_;
};
