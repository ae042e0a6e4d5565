#include "game/data/table/ConsumerCreditTable.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/event/EventManager.h"
#include "game/data/arena/ArenaData.h"
#include "game/data/fight/FightData.h"
#include "game/data/fight/WorldBossData.h"
#include "game/data/instance/InstanceData.h"
#include "game/data/league/LeagueDailyTaskData.h"
#include "game/data/player/ChatData.h"
#include "game/data/player/EquData.h"
#include "game/data/player/HerbalGardenData.h"
#include "game/data/player/HotelData.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/LearnData.h"
#include "game/data/player/MateEquipData.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/QueueData.h"
#include "game/data/player/SkillStyleData.h"
#include "game/data/player/TraitData.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/data/task/DailyTaskData.h"
#include "game/server/pack/ConsumerCreditPack.h"
#include "runtime/io/Log.h"

namespace {

// The settings the rows write, by row id. A feature's setting goes in at its
// row when the feature's class is written; row 20 writes two settings, so it
// has two lines. The rows, in order:
//    1 FightData::ANY_DICE_SPEND         2 LeagueData::SPEND_CREATE
//    3 LeagueDailyTaskData::REFRESH_COST 4 LeagueDailyTaskData::RIGHT_NOW_COST
//    5 ArenaData::BUY_NUM_SPEND          6 ChatData::HORN_SPEND
//    7 ChatData::WORLD_SPEND             8 DailyTaskData::REFRESH_COST
//    9 DailyTaskData::RIGHT_NOW_COST    10 LearnData::GET_RMB
//   11 LearnData::REFRESH_RMB           12 HotelData::ADD_ROLE_SPEND
//   13 HotelData::CHANGE_ROLE_SPEND     14 HotelData::CHANGE_GOOD_ROLE_SPEND
//   15 PartnerData::SPEND_WASH_SKILL    16 PartnerData::SPECIAL_WASH
//   17 PartnerData::ESPECIAL_WASH       18 SkillStyleData::ADD_RATE_SPEND
//   19 InstanceData::LOTTERY_RMB        20 EquData::DEL_STRENGTHEN_CD and MateEquipData::DEL_STRENGTHEN_CD
//   21 EquData::DEL_WASH_CD             22 HerbalGardenData::GOLD (double)
//   23 HotelData::RIGHT_NOW_SPEND_TIME  24, 25 nothing
//   26 QueueData::SKILL_GOLD (double)   27 QueueData::GOLD (double)
//   28-32 Slot::OPEN_SOCKET_MONEY[0..4] (double)
//   33 LeagueData::CREATE_LV            34 EquData::RMB_SUCCINCT
//   35 EquData::BIG_RMB_SUCCINCT        36 ElderDialogFrame::money
//   37 DungeonsInfoFrame::rmb1          38 DungeonsInfoFrame::rmb2
//   39 TraitData::OPEN_BAG_BASE_COST    40-47 TraitData::OPEN_GROOVE_COST[0..7]
//   48 WorldBossData::reviveRmb         49 WorldBossData::fireReviveRmb
// for instance {27, &QueueData::GOLD}. Every setting not marked double is an int.
// The settings of screens (18, 28-32, 36-38) are not listed here, since a
// model never names a screen: the screens' side writes them from the rows on
// UPDATE (applySettings).
const std::vector<ConsumerCreditTable::PriceSetting> PRICE_SETTINGS = {
    {1, &FightData::ANY_DICE_SPEND},
    {2, &LeagueData::SPEND_CREATE},
    {3, &LeagueDailyTaskData::REFRESH_COST},
    {4, &LeagueDailyTaskData::RIGHT_NOW_COST},
    {5, &ArenaData::BUY_NUM_SPEND},
    {6, &ChatData::HORN_SPEND},
    {7, &ChatData::WORLD_SPEND},
    {8, &DailyTaskData::REFRESH_COST},
    {9, &DailyTaskData::RIGHT_NOW_COST},
    {10, &LearnData::GET_RMB},
    {11, &LearnData::REFRESH_RMB},
    {12, &HotelData::ADD_ROLE_SPEND},
    {13, &HotelData::CHANGE_ROLE_SPEND},
    {14, &HotelData::CHANGE_GOOD_ROLE_SPEND},
    {15, &PartnerData::SPEND_WASH_SKILL},
    {16, &PartnerData::SPECIAL_WASH},
    {17, &PartnerData::ESPECIAL_WASH},
    {18, &SkillStyleData::ADD_RATE_SPEND},
    {19, &InstanceData::LOTTERY_RMB},
    {20, &EquData::DEL_STRENGTHEN_CD},
    {20, &MateEquipData::DEL_STRENGTHEN_CD},
    {21, &EquData::DEL_WASH_CD},
    {22, &HerbalGardenData::GOLD},
    {23, &HotelData::RIGHT_NOW_SPEND_TIME},
    {26, &QueueData::SKILL_GOLD},
    {27, &QueueData::GOLD},
    {33, &LeagueData::CREATE_LV},
    {34, &EquData::RMB_SUCCINCT},
    {35, &EquData::BIG_RMB_SUCCINCT},
    {39, &TraitData::OPEN_BAG_BASE_COST},
    {40, &TraitData::OPEN_GROOVE_COST[0]},
    {41, &TraitData::OPEN_GROOVE_COST[1]},
    {42, &TraitData::OPEN_GROOVE_COST[2]},
    {43, &TraitData::OPEN_GROOVE_COST[3]},
    {44, &TraitData::OPEN_GROOVE_COST[4]},
    {45, &TraitData::OPEN_GROOVE_COST[5]},
    {46, &TraitData::OPEN_GROOVE_COST[6]},
    {47, &TraitData::OPEN_GROOVE_COST[7]},
    {48, &WorldBossData::reviveRmb},
    {49, &WorldBossData::fireReviveRmb},
};

// Each setting's compiled-in value, taken before a table first writes it.
std::vector<std::pair<ConsumerCreditTable::PriceSetting, double>>& defaults() {
    static std::vector<std::pair<ConsumerCreditTable::PriceSetting, double>> kept;
    return kept;
}

double valueOf(const ConsumerCreditTable::PriceSetting& target) {
    if (int* const* i = std::get_if<int*>(&target.setting)) return **i;
    return *std::get<double*>(target.setting);
}

// Only the game's own settings have defaults to keep: a caller may hand in
// settings of its own, which may be gone by the time the defaults come back.
void keepDefault(const ConsumerCreditTable::PriceSetting& target) {
    const bool shipped = std::any_of(PRICE_SETTINGS.begin(), PRICE_SETTINGS.end(),
                                     [&](const auto& own) { return own.setting == target.setting; });
    if (!shipped) return;
    for (const auto& [kept, value] : defaults())
        if (kept.setting == target.setting) return;
    defaults().emplace_back(target, valueOf(target));
}

void write(const ConsumerCreditTable::PriceSetting& target, double num) {
    keepDefault(target);
    if (int* const* i = std::get_if<int*>(&target.setting)) {
        // ToInt32: the fraction cut off towards zero, and no undefined
        // behaviour for a number beyond the int range.
        **i = rt::Value(num).toInt();
    } else {
        *std::get<double*>(target.setting) = num;
    }
}

}  // namespace

void ConsumerCreditTable::init() {
    const std::string event = ConsumerCreditPack::eventOf(ConsumerCreditPack::GET_DATA);
    ServerTableLoader::load(SHARED_OBJ_KEY, &ConsumerCreditTable::onTable, &ConsumerCreditPack::getTable,
                            event, false);
}

void ConsumerCreditTable::onTable(const rt::Value& table) {
    readTable(table, priceSettings());
}

void ConsumerCreditTable::readTable(const rt::Value& table, std::span<const PriceSetting> settings) {
    data.clear();
    if (!table.isArray()) return;
    for (size_t i = 0; i < table.size(); ++i) {
        const rt::Value& row = table[i];
        if (!row.isArray() || !row[0].isInt() || !row[3].isNumber()) {
            rt::log("table",
                    "consumer_credit_table row " + std::to_string(i) + " is not [id, txt, type, num]");
            continue;
        }
        auto vo = TableRows::make<ConsumerCreditVO>();
        vo->id = row[0].toInt();
        vo->txt = std::string(row[1].stringView());
        vo->type = row[2].toInt();
        vo->num = row[3].toNumber();
        data[vo->id] = vo;
        for (const PriceSetting& target : settings) {
            if (target.id == vo->id) write(target, vo->num);
        }
    }
    EventManager::dispatchEvent(UPDATE, true);
}

void ConsumerCreditTable::applySettings(std::span<const PriceSetting> settings) {
    for (const PriceSetting& target : settings) {
        auto found = data.find(target.id);
        if (found != data.end() && found->second) write(target, found->second->num);
    }
}

std::span<const ConsumerCreditTable::PriceSetting> ConsumerCreditTable::priceSettings() {
    return PRICE_SETTINGS;
}

void ConsumerCreditTable::restoreDefaults() {
    for (const auto& [target, value] : defaults()) {
        if (int* const* i = std::get_if<int*>(&target.setting)) {
            **i = static_cast<int>(value);
        } else {
            *std::get<double*>(target.setting) = value;
        }
    }
    defaults().clear();
}
