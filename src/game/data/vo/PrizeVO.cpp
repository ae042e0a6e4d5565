#include "game/data/vo/PrizeVO.h"

#include <array>
#include <optional>
#include <utility>

#include "engine/system/QvConfig.h"
#include "game/LanguageConfig.h"
#include "game/data/DataIdTo.h"
#include "game/data/player/ItemData.h"
#include "game/data/table/EquTable.h"
#include "game/data/table/ITableRow.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/MateEquipTable.h"
#include "game/data/table/partner/MateRecruitTable.h"

namespace {

enum Module { ATTR = 1, EQU = 2, ITEM = 3, PARTNER = 4, MATE_EQU = 5 };

// The row's own pointer in its table, not a copy: a prize shares it only
// where it keeps the row.
template <typename Map>
const typename Map::mapped_type* rowOf(const Map& data, int id) {
    auto it = data.find(id);
    return it == data.end() || !it->second ? nullptr : &it->second;
}

// A prize drawn as its table row: the row's picture and quality, with the
// name and description the kind gives; keep holds on to the row itself.
template <typename Row>
void describe(PrizeVO& prize, const std::shared_ptr<Row>& row, std::string name, std::string desc,
              bool keep) {
    prize.icon = row->icon;
    prize.name = std::move(name);
    prize.desc = std::move(desc);
    prize.quality = row->quality;
    if (keep) prize.tableVO = row;
}

// The descriptions of the currencies and points that have one, each looked
// up once per script: thousands of prizes of the static tables carry them.
const std::string& attrDesc(int id) {
    static constexpr std::pair<int, int> MESSAGE_OF[] = {{2, 1270}, {3, 1271},  {4, 1272},
                                                         {5, 1273}, {59, 1274}, {60, 1275}};
    static std::array<std::optional<std::array<std::string, std::size(MESSAGE_OF)>>, 2> byScript;
    static const std::string none;
    auto& texts = byScript[QvConfig::fonts == QvConfig::TRADITIONAL ? 1 : 0];
    if (!texts) {
        texts.emplace();
        for (size_t i = 0; i < std::size(MESSAGE_OF); ++i)
            (*texts)[i] = LanguageConfig::getMsg(MESSAGE_OF[i].second);
    }
    for (size_t i = 0; i < std::size(MESSAGE_OF); ++i) {
        if (MESSAGE_OF[i].first == id) return (*texts)[i];
    }
    return none;
}

}  // namespace

PrizeVO::PrizeVO(int moduleId, int id, int num, int rate, int gangId)
    : moduleId(moduleId), id(id), num(num), gangId(gangId), rate(rate) {
    switch (moduleId) {
        case ATTR:
            resolveAttr();
            break;
        case EQU:
            resolveEqu();
            break;
        case ITEM:
            resolveItem();
            break;
        case PARTNER:
            resolvePartner();
            break;
        case MATE_EQU:
            resolveMateEqu();
            break;
        default:
            break;
    }
}

void PrizeVO::resolveAttr() {
    icon = DataIdTo::toIconId(id);
    name = DataIdTo::toString(id);
    desc = attrDesc(id);
    quality = 1;
}

void PrizeVO::resolveEqu() {
    if (const auto* row = rowOf(EquTable::data, id)) describe(*this, *row, (*row)->name, (*row)->txt, true);
}

void PrizeVO::resolveItem() {
    if (const auto* row = rowOf(ItemTable::data, id))
        describe(*this, *row, ItemData::getItemName(row->get()), (*row)->txt, true);
}

void PrizeVO::resolvePartner() {
    if (const auto* row = rowOf(MateRecruitTable::data, id))
        describe(*this, *row, (*row)->name, (*row)->txt, true);
}

void PrizeVO::resolveMateEqu() {
    // A partner-equipment prize carries no row.
    if (const auto* row = rowOf(MateEquipTable::dataById, id))
        describe(*this, *row, (*row)->name, (*row)->txt_1, false);
}

std::shared_ptr<EquVO> PrizeVO::prizeTableVOToVO(const PrizeVO& prize) {
    auto row = std::dynamic_pointer_cast<EquTableVO>(prize.tableVO);
    if (!row) return nullptr;
    auto equ = std::make_shared<EquVO>();
    equ->tableId = prize.id;
    equ->quality = prize.quality;
    equ->maxHp = row->maxHp;
    equ->normalAtt = row->normalAtt;
    equ->magicAtt = row->magicAtt;
    equ->normalDef = row->normalDef;
    equ->magicDef = row->magicDef;
    return equ;
}
