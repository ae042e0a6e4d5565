/*
 * Builds the memoir list by joining the player's partners with the recruit catalogue, and rates a
 * kind against the largest factors of its columns. setData sorts two groups separately and joins
 * them in data, which getByIdVo then searches from the front. getAttriProgress reads the tables
 * alone and works without setData.
 */
#include "game/data/player/HeroMemoiristData.h"

#include <algorithm>
#include <unordered_set>

#include "engine/event/EventManager.h"
#include "game/data/player/PartnerData.h"
#include "game/data/table/partner/MateRecruitTable.h"
#include "game/data/table/partner/MateTypeTable.h"

namespace {

using Entry = std::shared_ptr<HeroMemoiristVO>;

// The id breaks ties of quality, so differing kinds have one fixed order, whatever order the
// partners or the table came in.
bool byQualityThenId(const Entry& a, const Entry& b) {
    if (a->quality != b->quality) return a->quality > b->quality;
    return a->tableId > b->tableId;
}

}  // namespace

void HeroMemoiristData::setData() {
    point = 0;
    data.clear();
    std::unordered_set<int> owned;
    for (const auto& partner : PartnerData::heroData) {
        // insert reports through second whether the kind is new. A further partner of the same
        // kind is skipped, so the entry shows the name, quality and icon of the first one found.
        if (!owned.insert(partner->tableId).second) continue;
        auto entry = std::make_shared<HeroMemoiristVO>();
        entry->tableId = partner->tableId;
        entry->name = partner->fightPlayerVO->name();
        entry->quality = partner->fightPlayerVO->quality;
        entry->icon = partner->fightPlayerVO->icon;
        entry->ishave = 1;
        // A kind absent from the catalogue stays in the list but adds no points.
        if (const MateRecruitTableVO* row = MateRecruitTable::getTableVO(partner->tableId))
            point += row->point;
        data.push_back(entry);
    }
    std::sort(data.begin(), data.end(), &byQualityThenId);
    std::vector<Entry> others;
    for (const auto& [id, row] : MateRecruitTable::data) {
        if (owned.count(id)) continue;
        auto entry = std::make_shared<HeroMemoiristVO>();
        entry->tableId = id;
        entry->name = row->name;
        entry->quality = row->quality;
        entry->icon = row->icon;
        others.push_back(entry);
    }
    // Sorted apart from the owned kinds; one sort over both groups would place an unowned kind of
    // high quality among the owned.
    std::sort(others.begin(), others.end(), &byQualityThenId);
    data.insert(data.end(), others.begin(), others.end());
    EventManager::dispatchEvent(UPDATE, true);
}

std::shared_ptr<HeroMemoiristVO> HeroMemoiristData::getByIdVo(int id) {
    for (const auto& entry : data)
        if (entry->tableId == id) return entry;
    return nullptr;
}

std::array<double, HeroMemoiristData::PROGRESS_SIZE> HeroMemoiristData::getAttriProgress(int tableId) {
    std::array<double, PROGRESS_SIZE> progress{};
    const MateRecruitTableVO* row = MateRecruitTable::getTableVO(tableId);
    const MateTypeTableVO* type = row ? MateTypeTable::getTableVO(row->type) : nullptr;
    if (!type) return progress;
    const MateTypeTableVO& max = MateTypeTable::dataMax;
    const std::array<std::pair<int, int>, 10> columns{{{type->maxHp, max.maxHp},
                                                       {type->normalAtt, max.normalAtt},
                                                       {type->magicAtt, max.magicAtt},
                                                       {type->normalDef, max.normalDef},
                                                       {type->magicDef, max.magicDef},
                                                       {type->rageAdd, max.rageAdd},
                                                       {type->agile, max.agile},
                                                       {type->crit, max.crit},
                                                       {type->block, max.block},
                                                       {type->dmg, max.dmg}}};
    double sum = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        const auto [value, largest] = columns[i];
        // The cast comes first, so the division keeps its fraction. At quality 3, a value of 50
        // against a largest of 100 gives 150 / 600 = 0.25; quality 6 with the largest value gives
        // 1.
        progress[i] = largest == 0 ? 0 : static_cast<double>(row->quality) * value / (6.0 * largest);
        sum += value;
    }
    // Slot 10 is a rating, not a fraction: values summing to 400 at quality 3 give 1200.
    progress[10] = sum * row->quality;
    return progress;
}
