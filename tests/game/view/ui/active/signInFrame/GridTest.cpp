// How a calendar cell looks by its day against today and whether it is signed.
#include "game/view/ui/active/signInFrame/Grid.h"

#include <gtest/gtest.h>

namespace {

TEST(GridTest, ACellShowsItsDayAgainstToday) {
    struct Case {
        const char* name;
        int day;
        bool inMonth, isSigned;
        Grid::Look look;
    };
    // Today is day 10 in each case. A cell of another month gets no stamp even when signed. Signed
    // days look alike on 3 and 10, while an unsigned day is missed on 3, open on 10 and still to
    // come on 11.
    const Case cases[] = {
        {"another month", 30, false, true, {Grid::FRAME_OTHER_MONTH, 0}},
        {"before today, signed", 3, true, true, {Grid::FRAME_DAY, Grid::STAMP_SIGNED}},
        {"before today, missed", 3, true, false, {Grid::FRAME_MISSED, 0}},
        {"today, signed", 10, true, true, {Grid::FRAME_DAY, Grid::STAMP_SIGNED}},
        {"today, open", 10, true, false, {Grid::FRAME_DAY, Grid::STAMP_OPEN}},
        {"to come", 11, true, false, {Grid::FRAME_DAY, Grid::STAMP_LATER}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Grid::lookOf(c.day, c.inMonth, c.isSigned, 10), c.look);
    }
}

}  // namespace
