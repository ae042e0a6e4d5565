// The calendar's month: where the month starts, which days lead in from the
// month before and follow from the next, the signed days and the activity
// windows' items, and the description of the window still to come.
#include "game/view/ui/active/signInFrame/CalendarList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>

#include "game/data/signIn/SignInData.h"
#include "game/data/table/signIn/LoginActivityTable.h"
#include "game/data/table/tableVO/LoginActivityTableVO.h"
#include "support/world/ModelWorld.h"

namespace {

rt::Calendar dayOf(int year, int month, int day, int weekday) {
    rt::Calendar c;
    c.year = year;
    c.month = month;
    c.day = day;
    c.weekday = weekday;
    return c;
}

class CalendarListTest : public ModelWorldTest {
protected:
    // A window of days in one month, ending on its last.
    static void window(int year, int month, std::initializer_list<int> days, int itemId) {
        auto row = std::make_shared<LoginActivityTableVO>();
        row->year = year;
        row->month = month;
        for (int d : days) row->needDay[year][month].insert(d);
        row->day = *std::max_element(days.begin(), days.end());
        row->itemId = itemId;
        LoginActivityTable::data[year][month][row->day] = row;
    }
};

TEST_F(CalendarListTest, TheMonthStartsAfterTheLastDaysOfTheMonthBefore) {
    struct Case {
        const char* name;
        rt::Calendar today;
        int firstCell;  // the cell of day 1
        int leadIn;     // the day number of cell 1
        int length;
    };
    const Case cases[] = {
        // A Sunday first starts on the second row: seven days lead in.
        {"September 2024", dayOf(2024, 9, 10, 2), 8, 25, 30},
        {"a Monday first", dayOf(2024, 7, 1, 1), 2, 30, 31},
        {"February 2024", dayOf(2024, 2, 29, 4), 5, 28, 29},
        {"February 2025", dayOf(2025, 2, 3, 1), 7, 26, 28},
        {"February 2100", dayOf(2100, 2, 1, 1), 2, 31, 28},
        {"March 2024", dayOf(2024, 3, 15, 5), 6, 25, 31},
        {"January 2025", dayOf(2025, 1, 20, 1), 4, 29, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto cells = CalendarList::cellsOf(c.today);
        EXPECT_EQ(cells[0].day, c.leadIn);
        EXPECT_FALSE(cells[0].inMonth);
        EXPECT_EQ(cells[c.firstCell - 2].day, c.leadIn + c.firstCell - 2);
        EXPECT_EQ(cells[c.firstCell - 1].day, 1);
        EXPECT_TRUE(cells[c.firstCell - 1].inMonth);
        const int last = c.firstCell - 1 + c.length - 1;
        EXPECT_EQ(cells[last].day, c.length);
        EXPECT_TRUE(cells[last].inMonth);
        EXPECT_EQ(cells[last + 1].day, 1);
        EXPECT_FALSE(cells[last + 1].inMonth);
        EXPECT_EQ(cells[41].day, 41 - last);
    }
}

TEST_F(CalendarListTest, TheMonthsCellsCarryTheirSignedDaysAndTheirWindowsItems) {
    SignInData::dateList[2026][1] = {1, 3};
    SignInData::dateList[2025][12] = {31};  // shown as a day of another month
    window(2026, 1, {1, 3, 7}, 3101);
    window(2025, 12, {20}, 3102);
    const auto cells = CalendarList::cellsOf(dayOf(2026, 1, 4, 0));  // a Thursday first
    EXPECT_EQ((cells[3]), (CalendarList::Cell{31, false, false, 0}));
    EXPECT_EQ((cells[4]), (CalendarList::Cell{1, true, true, 3101}));
    EXPECT_EQ((cells[5]), (CalendarList::Cell{2, true, false, 0}));
    EXPECT_EQ((cells[6]), (CalendarList::Cell{3, true, true, 3101}));
    EXPECT_EQ((cells[10]), (CalendarList::Cell{7, true, false, 3101}));
}

TEST_F(CalendarListTest, TheDescriptionNamesTheFirstWindowNotYetOver) {
    window(2024, 5, {1, 7}, 3101);
    window(2024, 5, {8, 11, 14}, 3101);
    window(2024, 5, {15, 21}, 3102);
    EXPECT_EQ(CalendarList::descriptionOf(dayOf(2024, 5, 10, 5)),
              "获奖条件 : <br><FONT COLOR=\"#FFFFFF\">8号到14号连续上线签到</FONT>");
    EXPECT_EQ(CalendarList::descriptionOf(dayOf(2024, 5, 14, 2)),
              "获奖条件 : <br><FONT COLOR=\"#FFFFFF\">8号到14号连续上线签到</FONT>");
    EXPECT_EQ(CalendarList::descriptionOf(dayOf(2024, 5, 22, 3)), "");
    EXPECT_EQ(CalendarList::descriptionOf(dayOf(2024, 6, 1, 6)), "");
    EXPECT_EQ(CalendarList::descriptionOf(dayOf(2023, 5, 1, 1)), "");
}

}  // namespace
