#pragma once

#include <memory>

#include "runtime/display/MovieClip.h"

class IconPic;

// One day cell of the sign-in calendar, drawn from five values: its day
// number, whether it belongs to the month shown, whether it is signed, the
// item of the activity window that day counts for (0 for none) and today's
// day. The cell's frame tells a day of another month (1), a day of the
// month (2) and a day missed (3); its stamp "signInMc" tells today's open
// sign-in (1), a signed day (2, its "circle" drawn in full) and a day to
// come (3).
class Grid {
public:
    static constexpr int FRAME_OTHER_MONTH = 1, FRAME_DAY = 2, FRAME_MISSED = 3;
    static constexpr int STAMP_OPEN = 1, STAMP_SIGNED = 2, STAMP_LATER = 3;

    struct Look {
        int frame = FRAME_OTHER_MONTH;
        // 0 for no stamp.
        int stamp = 0;
        bool operator==(const Look&) const = default;
    };
    static Look lookOf(int day, bool inMonth, bool isSigned, int today);

    explicit Grid(std::shared_ptr<rt::MovieClip> skin);
    ~Grid();

    void update(int day, bool inMonth, bool isSigned, int itemId, int today);

    const std::shared_ptr<rt::MovieClip>& skin() const { return skin_; }
    int itemId() const { return itemId_; }

private:
    void drawIcon();

    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<IconPic> icon_;
    int itemId_ = 0;
};
