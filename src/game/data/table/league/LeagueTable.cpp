#include "game/data/table/league/LeagueTable.h"

#include <charconv>
#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/TableManager.h"
#include "game/server/pack/LeaguePack.h"

namespace {

int intOf(const std::string& piece) {
    int n = 0;
    std::from_chars(piece.data(), piece.data() + piece.size(), n);
    return n;
}

// A number column that the server may also write as its decimal text.
int intColumn(const rt::Value& v) {
    return v.isNumber() ? v.toInt() : intOf(TableRows::text(v));
}

}  // namespace

void LeagueTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &LeagueTable::onComplete, &LeaguePack::getLeagueTable,
                            LeaguePack::eventOf(LeaguePack::LEAGUE_TABLE), false);
}

std::vector<LeagueTableVO::Triple> LeagueTable::parseTriples(const rt::Value& text) {
    const std::string all = TableRows::text(text);
    std::vector<LeagueTableVO::Triple> out;
    size_t start = 0;
    for (size_t end = all.find(';'); end != std::string::npos; start = end + 1, end = all.find(';', start)) {
        const std::vector<int> values = TableRows::intList(rt::Value(all.substr(start, end - start)));
        LeagueTableVO::Triple entry{0, 0, 0};
        for (size_t i = 0; i < entry.size() && i < values.size(); ++i) entry[i] = values[i];
        out.push_back(entry);
    }
    return out;
}

void LeagueTable::onComplete(const rt::Value& table) {
    data.clear();
    buildingOpenLv.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        if (!TableRows::isRow(r, 7) || !TableRows::numbersAt(r, {2, 3, 6})) return false;
        auto vo = std::make_shared<LeagueTableVO>();
        vo->lv = r[0].toInt();
        vo->buildOpen = parseTriples(r[1]);
        vo->exp = r[2].toInt();
        vo->member = r[3].toInt();
        vo->guardOpen = parseTriples(r[4]);
        vo->avoidCost = intColumn(r[5]);
        vo->avoidTime = r[6].toNumber();
        data[vo->lv] = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("leagueTable");
}

std::shared_ptr<LeagueTableVO> LeagueTable::getTableVO(int lv) {
    auto it = data.find(lv);
    return it == data.end() ? nullptr : it->second;
}

std::vector<LeagueTableVO::Triple> LeagueTable::getCurLvOpenAllBuilding(int lv) {
    auto vo = getTableVO(lv);
    return vo ? vo->buildOpen : std::vector<LeagueTableVO::Triple>{};
}

int LeagueTable::getBuildingMaxLevel(int houseLv, int type) {
    for (const auto& entry : getCurLvOpenAllBuilding(houseLv))
        if (entry[0] == type) return entry[1];
    return 0;
}

int LeagueTable::getBuildingOpenLv(int type) {
    if (auto cached = buildingOpenLv.find(type); cached != buildingOpenLv.end()) return cached->second;
    for (int lv = 1; lv <= MAX_SEARCH_LV; ++lv) {
        auto vo = getTableVO(lv);
        if (!vo) continue;
        for (const auto& entry : vo->buildOpen) {
            if (entry[0] != type) continue;
            buildingOpenLv[type] = lv;
            return lv;
        }
    }
    // Not cached: a later load may still list it.
    return 0;
}
