#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/loop/Clock.h"

class Grid;

// The sign-in calendar of the traditional edition: six weeks of seven day
// cells ("iconMc1".."iconMc42", Sunday first) around the server's month read
// in the device's time zone, each telling whether its day is signed and
// which activity window's item it counts for, with the month's name clip
// "monthMc" and "descTxt" naming the activity window still to come.
//
// The month is laid out so that a month beginning on Sunday starts on the
// second row: the first row always shows some days of the month before.
class CalendarList {
public:
    static constexpr int CELLS = 42;
    static constexpr int MSG_TO = 964, MSG_ONLINE = 965, MSG_CONDITION = 966;
    static constexpr std::array<int, 12> MONTH_DAYS = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

    struct Cell {
        int day = 0;
        bool inMonth = false;
        bool isSigned = false;
        int itemId = 0;
        bool operator==(const Cell&) const = default;
    };

    static int daysOf(int year, int month);
    // The 42 cells of today's month, from SignInData and LoginActivityTable.
    static std::array<Cell, CELLS> cellsOf(const rt::Calendar& today);
    // The markup of "descTxt": the first activity window of the month that
    // ends on or after today, or empty.
    static std::string descriptionOf(const rt::Calendar& today);

    explicit CalendarList(const std::shared_ptr<rt::DisplayObjectContainer>& skin);
    ~CalendarList();

    void update();

    const std::vector<std::unique_ptr<Grid>>& grids() const { return grids_; }

private:
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::vector<std::unique_ptr<Grid>> grids_;
};
