/*
 * Keeps the list of drugs that each push replaces, and answers from it whether one more may be
 * eaten. After each push a single timer is aimed at the largest time among the timed drugs. When
 * it fires, the icon event goes out unless a drug counted in fights is still running.
 */
#include "game/data/player/BuffDrugData.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "game/LanguageConfig.h"
#include "game/data/table/BuffTable.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/MakeDrugTable.h"
#include "game/manager/store/DataManager.h"
#include "game/server/pack/BuffPack.h"
#include "runtime/io/Log.h"

namespace {

constexpr int MSG_TOO_MANY = 42;
constexpr int MSG_HIGHER = 43;

// The item row's id_1 is the key into the buff table. Null when either row is absent, so callers
// test the result before reading it.
const BuffTableVO* buffOf(int itemId) {
    const ItemTableVO* item = ItemTable::getTableVO(itemId);
    return item ? BuffTable::getRow(item->id_1).get() : nullptr;
}

// 0 for a drug without a recipe, which ranks it below a recipe of any positive level.
int recipeLv(int itemId) {
    auto found = MakeDrugTable::data.find(itemId);
    return found == MakeDrugTable::data.end() || !found->second ? 0 : found->second->lv;
}

}  // namespace

void BuffDrugData::init() {
    reset();
    DataManager::addReceiveInitData();
    EventManager::addEventListener(BuffPack::eventOf(BuffPack::DRUG), rt::listener(&BuffDrugData::onDrug));
}

void BuffDrugData::reset() {
    data.clear();
    TimeManager::remove(rt::listener(&BuffDrugData::hideDrugIcon));
    received_ = false;
}

void BuffDrugData::onDrug(const rt::Value& payload) {
    // A malformed push keeps the former list but still goes on to the barrier report below, so it
    // does not hold up the start-up.
    if (!payload.isArray()) {
        rt::log("data", "BuffDrugData dropped message 1030 type 1: the list is not an array");
    } else {
        data.clear();
        for (size_t i = 0; i < payload.size(); ++i) {
            auto vo = BuffDrugVO::serverDataToVO(payload[i]);
            if (!vo) {
                rt::log("data", "BuffDrugData dropped drug " + std::to_string(i) + ": malformed");
                continue;
            }
            data.push_back(vo);
        }
    }
    // The listener stays for later pushes, so the flag keeps the barrier report to one per login.
    if (!received_) {
        received_ = true;
        DataManager::receiveInitData("BuffDrugData");
    }
    EventManager::dispatchEvent(UPDATE, true);
    checkDrugTime();
}

bool BuffDrugData::drinkDrug(int itemId) {
    if (data.size() < MAX_NUM) return true;
    const BuffTableVO* buff = buffOf(itemId);
    if (!buff) return false;
    // With five drugs held, a new one passes only if its buff type equals that of a held drug.
    for (const auto& drug : data) {
        const BuffTableVO* held = buffOf(drug->itemId);
        if (held && held->type == buff->type) return true;
    }
    return false;
}

std::string BuffDrugData::getEatInfo(int itemId) {
    if (!drinkDrug(itemId)) return LanguageConfig::getMsg(MSG_TOO_MANY);
    const BuffTableVO* buff = buffOf(itemId);
    // With room left, a drug without a buff row has nothing to compare and counts as allowed.
    if (!buff) return {};
    for (const auto& drug : data) {
        const BuffTableVO* held = buffOf(drug->itemId);
        // The level rule goes by the buff's attribute, while the count rule goes by its type.
        if (!held || held->attr != buff->attr) continue;
        // Only the first drug of the same attribute is compared.
        return recipeLv(drug->itemId) > recipeLv(itemId) ? LanguageConfig::getMsg(MSG_HIGHER) : std::string();
    }
    return {};
}

void BuffDrugData::checkDrugTime() {
    double latest = 0;
    for (const auto& drug : data)
        if (drug->type == BuffDrugVO::UNTIL && drug->time > latest) latest = drug->time;
    if (latest <= 0) return;
    // The old timer goes first, so a new push moves the end instead of adding a second call. Times
    // of 100 and 250 give one timer of 250000.
    TimeManager::remove(rt::listener(&BuffDrugData::hideDrugIcon));
    TimeManager::add(rt::listener(&BuffDrugData::hideDrugIcon), latest * 1000);
}

void BuffDrugData::hideDrugIcon() {
    TimeManager::remove(rt::listener(&BuffDrugData::hideDrugIcon));
    if (!checkType()) EventManager::dispatchEvent(HIDE_DRUG_ICON, true);
}

bool BuffDrugData::checkType() {
    for (const auto& drug : data)
        if (drug->type == BuffDrugVO::FIGHTS && drug->time > 0) return true;
    return false;
}
