#include "game/data/table/signIn/LoginActivityTable.h"

#include <array>
#include <charconv>
#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/server/pack/LoginRewardPack.h"

namespace {

// "2026-1-5": year, month and day; false for another form.
bool dateOf(const std::string& piece, std::array<int, 3>& date) {
    const char* p = piece.data();
    const char* end = p + piece.size();
    for (size_t i = 0; i < date.size(); ++i) {
        auto [next, error] = std::from_chars(p, end, date[i]);
        if (error != std::errc()) return false;
        p = next;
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
        if (!TableRows::numbers(r, 5, {3})) return false;
        auto vo = TableRows::make<LoginActivityTableVO>();
        vo->year = r[0].toInt();
        vo->month = r[1].toInt();
        vo->day = r[2].toInt();
        vo->itemId = r[4].toInt();
        const std::string days = TableRows::text(r[3]);
        std::array<int, 3> last{};
        bool any = false;
        for (size_t start = 0; start <= days.size();) {
            size_t bar = days.find('|', start);
            if (bar == std::string::npos) bar = days.size();
            std::array<int, 3> date{};
            if (!dateOf(days.substr(start, bar - start), date)) return false;
            vo->needDay[date[0]][date[1]].insert(date[2]);
            last = date;
            any = true;
            start = bar + 1;
        }
        if (!any) return false;
        TableRows::slot(TableRows::slot(TableRows::slot(data, last[0]), last[1]), last[2]) = std::move(vo);
        return true;
    });
}
