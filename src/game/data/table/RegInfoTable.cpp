/*
 * Loads the region layout rows into a map by id and looks them up. onTable() checks and reads the
 * rows itself, logging how many it left out, and splitWild() cuts the last column into spots.
 */
#include "game/data/table/RegInfoTable.h"

#include <algorithm>
#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/RegPack.h"
#include "runtime/io/Log.h"

namespace {

// Read in place: the pieces are the only copies made of the text.
std::vector<std::string> split(std::string_view text, char by) {
    std::vector<std::string> parts;
    // There is one piece more than there are separators, so the list never has to grow.
    parts.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), by)) + 1);
    for (;;) {
        const size_t at = text.find(by);
        // The piece is added before the end test because without a further separator substr()
        // takes the whole rest. Empty pieces are kept: "1,,2" gives three.
        parts.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

}  // namespace

void RegInfoTable::init() {
    const std::string event = RegPack::eventOf(RegPack::GET_REG_INFO_TABLE);
    // The loader copies the event name into a string of its own, so the local one may end with
    // this call.
    ServerTableLoader::load(SHARED_OBJ_KEY, &RegInfoTable::onTable, &RegPack::getRegInfoTable, event, false);
}

void RegInfoTable::onTable(const rt::Value& table) {
    data.clear();
    int skipped = 0;
    // The array test makes the empty record that the loader passes after a failed fetch give no
    // rows.
    for (size_t i = 0; i < table.size() && table.isArray(); ++i) {
        const rt::Value& row = table[i];
        // The six numbers are tested only once the row is known to be a list with text in cell 6.
        bool ok = row.isArray() && row[6].isString();
        for (int f = 0; ok && f < 6; ++f) ok = row[f].isNumber();
        if (!ok) {
            ++skipped;
            continue;
        }
        auto vo = TableRows::make<RegInfoTableVO>();
        vo->id = row[0].toInt();
        vo->initX = row[1].toInt();
        vo->initY = row[2].toInt();
        vo->mineX = row[3].toInt();
        vo->mineY = row[4].toInt();
        vo->mineDir = row[5].toInt();
        vo->wild = splitWild(row[6].stringView());
        // A later row with the same id replaces the earlier one.
        data[vo->id] = std::move(vo);
    }
    if (skipped) rt::log("table", "reg_info_table left out " + std::to_string(skipped) + " malformed rows");
    TableManager::completeNumAdd("RegInfoTable");
}

std::shared_ptr<RegInfoTableVO> RegInfoTable::getVO(int id) {
    auto found = data.find(id);
    return found == data.end() ? nullptr : found->second;
}

std::vector<std::vector<std::string>> RegInfoTable::splitWild(std::string_view text) {
    std::vector<std::vector<std::string>> spots;
    spots.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), ';')) + 1);
    for (;;) {
        const size_t at = text.find(';');
        spots.push_back(split(text.substr(0, at), ','));
        if (at == std::string_view::npos) return spots;
        text.remove_prefix(at + 1);
    }
}
