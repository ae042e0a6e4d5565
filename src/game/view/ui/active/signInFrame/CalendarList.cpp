/*
 * Lays out the current month as 42 day cells and hands them to the Grid objects. update reads the
 * clock once, so that the month clip, the activity text and the cells agree on one date. cellsOf
 * merges three sources: the calendar itself, the signed days in SignInData and the item windows in
 * LoginActivityTable. It and descriptionOf touch no display object, and all drawing is left to
 * update and Grid.
 */
#include "game/view/ui/active/signInFrame/CalendarList.h"

#include <algorithm>

#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/signIn/SignInData.h"
#include "game/data/table/signIn/LoginActivityTable.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/signInFrame/Grid.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

bool isLeap(int year) {
    // Century years are leap only when 400 divides them: 2000 is, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The rows of the activity table stored under the month, by their last day.
const std::map<int, std::shared_ptr<LoginActivityTableVO>>* windowsOf(int year, int month) {
    auto y = LoginActivityTable::data.find(year);
    if (y == LoginActivityTable::data.end()) return nullptr;
    auto m = y->second.find(month);
    return m == y->second.end() ? nullptr : &m->second;
}

// The days of a window's list that fall in its own month.
std::vector<int> ownDays(const LoginActivityTableVO& row) {
    // A window's list may be keyed by several years and months; just the part under the row's own
    // month is taken.
    std::vector<int> days;
    auto y = row.needDay.find(row.year);
    if (y == row.needDay.end()) return days;
    auto m = y->second.find(row.month);
    if (m == y->second.end()) return days;
    days.assign(m->second.begin(), m->second.end());
    return days;
}

}  // namespace

int CalendarList::daysOf(int year, int month) {
    // Guards the table index below; a month outside 1 to 12 has no days.
    if (month < 1 || month > 12) return 0;
    if (month == 2 && isLeap(year)) return 29;
    return MONTH_DAYS[month - 1];
}

std::array<CalendarList::Cell, CalendarList::CELLS> CalendarList::cellsOf(const rt::Calendar& today) {
    const int y = today.year, m = today.month;
    // The weekday of the first, from today's; a Sunday first starts row two.
    const int w = ((today.weekday - (today.day - 1)) % 7 + 7) % 7;
    // s is the cell number of the first. If today is Wednesday the 17th, (3 - 16) % 7 is -6, as %
    // keeps the sign, and adding 7 gives 1, Monday, so s is 2. A Sunday first gives 8, and even 31
    // days then end at cell 38 of 42.
    const int s = w == 0 ? 8 : w + 1;
    const int length = daysOf(y, m);
    // January is preceded by December's 31 days; daysOf would return 0 for month 0.
    const int before = m == 1 ? 31 : daysOf(y, m - 1);

    std::map<int, int> items;
    if (const auto* windows = windowsOf(y, m)) {
        // The map runs in order of last day, so where two windows share a day the later one's item
        // stays.
        for (const auto& [lastDay, row] : *windows) {
            if (!row) continue;
            for (int day : ownDays(*row)) items[day] = row->itemId;
        }
    }
    // Stays null when the month has no signed days on record, and each cell then counts as
    // unsigned.
    const std::set<int>* signedDays = nullptr;
    if (auto sy = SignInData::dateList.find(y); sy != SignInData::dateList.end())
        if (auto sm = sy->second.find(m); sm != sy->second.end()) signedDays = &sm->second;

    std::array<Cell, CELLS> cells{};
    for (int i = 1; i <= CELLS; ++i) {
        Cell& cell = cells[i - 1];
        if (i < s) {
            // Counts up to the last day of the month before: with s 4 and 30 days before, cells 1
            // to 3 show 28, 29 and 30.
            cell.day = before - (s - 1 - i);
        } else if (i < s + length) {
            cell.day = i - s + 1;
            cell.inMonth = true;
            cell.isSigned = signedDays && signedDays->count(cell.day);
            if (auto it = items.find(cell.day); it != items.end()) cell.itemId = it->second;
        } else {
            // The next month counts from 1 again: with s 4 and 31 days, cell 35 shows 1. inMonth
            // stays false, so neither an item nor a signature is looked up.
            cell.day = i - (s + length) + 1;
        }
    }
    return cells;
}

std::string CalendarList::descriptionOf(const rt::Calendar& today) {
    const auto* windows = windowsOf(today.year, today.month);
    if (!windows) return "";
    for (const auto& [lastDay, row] : *windows) {
        // Windows come by last day, so the first one not yet over is the nearest; one ending today
        // still counts.
        if (!row || row->day < today.day) continue;
        std::vector<int> days = ownDays(*row);
        if (days.empty()) return "";
        // The text names only the ends of the range, so the days must be in order: 5, 3, 4 reads
        // as 3 to 5.
        std::sort(days.begin(), days.end());
        return StringUtil::escapeHtml(LanguageConfig::getMsg(MSG_CONDITION)) + " : <br>" +
               StringUtil::setColor(std::to_string(days.front()) +
                                        StringUtil::escapeHtml(LanguageConfig::getMsg(MSG_TO)) +
                                        std::to_string(days.back()) +
                                        StringUtil::escapeHtml(LanguageConfig::getMsg(MSG_ONLINE)),
                                    "#FFFFFF");
    }
    return "";
}

CalendarList::CalendarList(const std::shared_ptr<rt::DisplayObjectContainer>& skin) : skin_(skin) {
    if (!skin_) return;
    // A grid is made even for a missing clip, since update indexes all 42 and Grid ignores a null
    // skin.
    for (int i = 1; i <= CELLS; ++i)
        grids_.push_back(
            std::make_unique<Grid>(skin_->getChild<rt::MovieClip>("iconMc" + std::to_string(i))));
    if (auto desc = skin_->getChild<rt::TextField>("descTxt")) desc->setMouseEnabled(false);
}

CalendarList::~CalendarList() = default;

void CalendarList::update() {
    if (!skin_) return;
    const rt::Calendar today = rt::Clock::local(TimeUtils::getTime());
    // Frames follow the month number, January being frame 1.
    if (auto month = skin_->getChild<rt::MovieClip>("monthMc")) month->gotoAndStop(today.month);
    if (auto desc = skin_->getChild<rt::TextField>("descTxt")) {
        desc->setHtmlText(descriptionOf(today));
        UiConfig::setTextFont(*desc);
    }
    const auto cells = cellsOf(today);
    for (int i = 0; i < CELLS; ++i) {
        const Cell& c = cells[i];
        grids_[i]->update(c.day, c.inMonth, c.isSigned, c.itemId, today.day);
    }
}
