/*
 * Turns the guild level table into rows by level and answers building questions from them. init
 * registers onComplete with the loader; onComplete refills data, and until it has run the lookups
 * find nothing. The building lists are parsed once per row by parseTriples, and the queries scan
 * those parsed lists. getBuildingOpenLv also fills buildingOpenLv, a cache derived from data, so
 * the two are cleared together.
 */
#include "game/data/table/league/LeagueTable.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/LeaguePack.h"

namespace {

// from_chars leaves n alone on failure, so empty, non-numeric or out-of-range text gives 0, while
// "12x" gives 12.
int intOf(std::string_view piece) {
    int n = 0;
    std::from_chars(piece.data(), piece.data() + piece.size(), n);
    return n;
}

// A number column that the server may also write as its decimal text.
int intColumn(const rt::Value& v) {
    std::string spare;
    return v.isNumber() ? v.toInt() : intOf(TableRows::textView(v, spare));
}

}  // namespace

void LeagueTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &LeagueTable::onComplete, &LeaguePack::getLeagueTable,
                            LeaguePack::eventOf(LeaguePack::LEAGUE_TABLE), false);
}

// For example, "3,5,1;7,2;9" gives {3,5,1} and {7,2,0}: the second entry runs out after two
// numbers, and the 9 has no semicolon after it. A fourth number in an entry is skipped.
std::vector<LeagueTableVO::Triple> LeagueTable::parseTriples(const rt::Value& text) {
    std::string spare;
    const std::string_view all = TableRows::textView(text, spare);
    // Read in one pass into a list kept between calls, then copied out at
    // its size. Each entry up to its ';' (text after the last one is not an
    // entry): its first three comma-separated numbers, 0 where one is
    // missing or not a number.
    static thread_local std::vector<LeagueTableVO::Triple> triples;
    triples.clear();
    const char* p = all.data();
    const char* const end = p + all.size();
    for (const char* semi = std::find(p, end, ';'); semi != end; semi = std::find(p, end, ';')) {
        LeagueTableVO::Triple triple{0, 0, 0};
        for (size_t i = 0; i < triple.size() && p != semi; ++i) {
            const char* comma = std::find(p, semi, ',');
            TableRows::readInt(p, comma, triple[i]);
            // After an entry's last number p must stop on the semicolon, which ends the loop; one
            // step further would read into the next entry.
            p = comma == semi ? semi : comma + 1;
        }
        triples.push_back(triple);
        p = semi + 1;
    }
    return {triples.begin(), triples.end()};
}

void LeagueTable::onComplete(const rt::Value& table) {
    data.clear();
    buildingOpenLv.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        const TableRows::Row cells(r);
        // Cell 5 is left out of the number check because intColumn also accepts it as text.
        if (!TableRows::isRow(r, 7) || !TableRows::numbersAt(r, {2, 3, 6})) return false;
        auto vo = TableRows::make<LeagueTableVO>();
        vo->lv = cells[0].toInt();
        vo->buildOpen = parseTriples(cells[1]);
        vo->exp = cells[2].toInt();
        vo->member = cells[3].toInt();
        vo->guardOpen = parseTriples(cells[4]);
        vo->avoidCost = intColumn(cells[5]);
        vo->avoidTime = cells[6].toNumber();
        TableRows::slot(data, vo->lv) = std::move(vo);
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

// The first entry of the type wins. 0 stands both for a level without a row and for a type the
// level does not list.
int LeagueTable::getBuildingMaxLevel(int houseLv, int type) {
    for (const auto& entry : getCurLvOpenAllBuilding(houseLv))
        if (entry[0] == type) return entry[1];
    return 0;
}

int LeagueTable::getBuildingOpenLv(int type) {
    if (auto cached = buildingOpenLv.find(type); cached != buildingOpenLv.end()) return cached->second;
    // Levels are tried in ascending order, so a type listed at levels 2 and 4 gives 2. Levels
    // without a row are skipped.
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
