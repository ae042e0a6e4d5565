/*
 * Keeps the cumulative sign-in rewards grouped by year and month for lookup through getList. init
 * subscribes onPush to the server's event and reports the table as complete without waiting for a
 * push. A push rebuilds the whole store, then sorts the month lists with soft. Until one arrives,
 * getList finds nothing and returns null.
 */
#include "game/data/table/signIn/SignInTable.h"

#include <algorithm>

#include "engine/event/EventManager.h"
#include "engine/system/Debug.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/LoginRewardPack.h"
#include "runtime/io/Log.h"

void SignInTable::init() {
    EventManager::addEventListener(LoginRewardPack::eventOf(LoginRewardPack::GET_CUMULATIVE_SIGNIN_TABLE),
                                   rt::listener(&SignInTable::onPush));
    TableManager::completeNumAdd("CumulativeSigninTable");
}

void SignInTable::onPush(const rt::Value& rows) {
    data.clear();
    TableRows::forEach(rows, "cumulative_signin", [](const rt::Value& r) {
        // The array test comes first because the later ones index into r.
        if (!r.isArray() || !TableRows::numbers(r[0], 3) || !r[1].isArray() || !r[2].isNumber()) return false;
        auto vo = TableRows::make<SignInTableVO>();
        vo->year = r[0][0].toInt();
        vo->month = r[0][1].toInt();
        vo->day = r[0][2].toInt();
        for (size_t i = 0; i < r[1].size(); ++i) {
            const rt::Value& p = r[1][i];
            if (!TableRows::numbers(p, 5)) return false;
            vo->prizeArr.push_back(TableRows::make<PrizeVO>(p[0].toInt(), p[1].toInt(), p[2].toInt(),
                                                            p[3].toInt(), p[4].toInt()));
        }
        vo->cumulative = r[2].toInt();
        // Both keys are read from vo before push_back takes it over.
        TableRows::slot(TableRows::slot(data, vo->year), vo->month).push_back(std::move(vo));
        return true;
    });
    // Sorting waits until the rows are in; rows with equal counts keep the order they were pushed
    // in.
    for (auto& [year, months] : data)
        for (auto& [month, list] : months)
            std::stable_sort(list.begin(), list.end(),
                             [](const auto& a, const auto& b) { return soft(*a, *b) < 0; });
}

// Looks up with find so that a miss adds no empty month. The pointer goes into data, so it must
// not be kept across a push, which clears the map.
const SignInTable::Rows* SignInTable::getList(int year, int month) {
    if (auto y = data.find(year); y != data.end()) {
        if (auto m = y->second.find(month); m != y->second.end()) return &m->second;
    }
    Debug::trace("签到表里没数据或服务端发错数据");
    rt::log("table", "签到表里没数据或服务端发错数据");
    return nullptr;
}

// Comparing instead of subtracting cannot overflow: 3 against 7 gives -1, equal counts give 0.
int SignInTable::soft(const SignInTableVO& a, const SignInTableVO& b) {
    return a.cumulative < b.cumulative ? -1 : a.cumulative > b.cumulative ? 1 : 0;
}
