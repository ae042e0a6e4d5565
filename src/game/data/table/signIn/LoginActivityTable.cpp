/*
 * Fetches the login activity list through the shared table loader and files its rows under three
 * nested keys. init hands the loader onComplete, which empties the store and takes the rows one at
 * a time. A row is written to the store as its last step, so a malformed date leaves nothing of it
 * behind.
 */
#include "game/data/table/signIn/LoginActivityTable.h"

#include <array>
#include <string>
#include <string_view>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/server/pack/LoginRewardPack.h"

namespace {

// "2026-1-5", read where it stands up to end: year, month and day; false
// for another form.
bool dateOf(const char* p, const char* end, std::array<int, 3>& date) {
    // For "2026-1-5" the passes read 2026, 1 and 5, with a dash required after the first two; text
    // left after the day fails the final test.
    for (size_t i = 0; i < date.size(); ++i) {
        p = TableRows::readInt(p, end, date[i]);
        if (!p) return false;
        if (i + 1 < date.size()) {
            if (p == end || *p != '-') return false;
            ++p;
        }
    }
    return p == end;
}

}  // namespace

void LoginActivityTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &LoginActivityTable::onComplete,
                            &LoginRewardPack::getActivityTable,
                            LoginRewardPack::eventOf(LoginRewardPack::GET_ACTIVITY_TABLE), false);
}

void LoginActivityTable::onComplete(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        const TableRows::Row cells(r);
        if (!TableRows::numbers(r, 5, {3})) return false;
        auto vo = TableRows::make<LoginActivityTableVO>();
        vo->year = cells[0].toInt();
        vo->month = cells[1].toInt();
        vo->day = cells[2].toInt();
        vo->itemId = cells[4].toInt();
        std::string spare;
        const std::string_view days = TableRows::textView(cells[3], spare);
        std::array<int, 3> last{};
        bool any = false;
        // With "2026-1-5|2026-1-6", start goes 0, 9, 18 and the loop ends past size 17. A trailing
        // bar leaves an empty piece to parse.
        for (size_t start = 0; start <= days.size();) {
            size_t bar = days.find('|', start);
            if (bar == std::string_view::npos) bar = days.size();
            std::array<int, 3> date{};
            if (!dateOf(days.data() + start, days.data() + bar, date)) return false;
            vo->needDay[date[0]][date[1]].insert(date[2]);
            // Last in text order, not the latest by calendar.
            last = date;
            any = true;
            start = bar + 1;
        }
        if (!any) return false;
        // A later row with the same last date replaces the earlier one.
        TableRows::slot(TableRows::slot(TableRows::slot(data, last[0]), last[1]), last[2]) = std::move(vo);
        return true;
    });
}
