#include "game/data/vo/PrizeVO.h"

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

template <typename Map>
auto rowOf(const Map& data, int id) -> typename Map::mapped_type {
    auto it = data.find(id);
    return it == data.end() ? nullptr : it->second;
}

// The descriptions of the currencies and points that have one.
std::string attrDesc(int id) {
    switch (id) {
        case 2:
            return LanguageConfig::getMsg(1270);
        case 3:
            return LanguageConfig::getMsg(1271);
        case 4:
            return LanguageConfig::getMsg(1272);
        case 5:
            return LanguageConfig::getMsg(1273);
        case 59:
            return LanguageConfig::getMsg(1274);
        case 60:
            return LanguageConfig::getMsg(1275);
        default:
            return {};
    }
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
    auto row = rowOf(EquTable::data, id);
    if (!row) return;
    icon = row->icon;
    name = row->name;
    desc = row->txt;
    quality = row->quality;
    tableVO = row;
}

void PrizeVO::resolveItem() {
    auto row = rowOf(ItemTable::data, id);
    if (!row) return;
    icon = row->icon;
    name = ItemData::getItemName(row.get());
    desc = row->txt;
    quality = row->quality;
    tableVO = row;
}

void PrizeVO::resolvePartner() {
    auto row = rowOf(MateRecruitTable::data, id);
    if (!row) return;
    icon = row->icon;
    name = row->name;
    desc = row->txt;
    quality = row->quality;
    tableVO = row;
}

void PrizeVO::resolveMateEqu() {
    // A partner-equipment prize carries no row.
    auto row = rowOf(MateEquipTable::dataById, id);
    if (!row) return;
    icon = row->icon;
    name = row->name;
    desc = row->txt_1;
    quality = row->quality;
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
