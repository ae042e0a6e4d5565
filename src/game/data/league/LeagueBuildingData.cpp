/*
 * Keeps the guild station's buildings and animals, the guardians on the battlefield and the feeds
 * and treatments left today. Server messages fill buildingList and animalList, and getAllBuilding
 * derives the three lookup containers from them; clearDerived must run before it. The battlefield
 * containers are separate and change only through onFight and onFightOne. Handlers check a
 * message's form first, so a refused message leaves the old state in place, and they dispatch an
 * event after a change that others show.
 */
#include "game/data/league/LeagueBuildingData.h"

#include <string>

#include "engine/event/EventManager.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/VipData.h"
#include "game/data/table/VipTable.h"
#include "game/data/vo/LeagueVO.h"
#include "game/manager/store/DataManager.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/LeagueBuildingPack.h"
#include "runtime/io/Log.h"

namespace {

using Pack = LeagueBuildingPack;

void listen(int type, void (*fn)(const rt::Value&)) {
    EventManager::addEventListener(Pack::eventOf(type), rt::listener(fn));
}

void drop(const std::string& what) {
    rt::log("pack", "LeagueBuildingData dropped " + what);
}

// Reads a list of building rows; false, with nothing read, when the value
// is not a list. Rows of another form are dropped one by one.
bool readBuildings(const rt::Value& rows, LeagueBuildingData::Buildings& into) {
    // Rows are added to what into already holds, and a repeated type replaces the earlier row. The
    // result tells only whether the value was a list: one with nothing but bad rows still gives
    // true.
    if (!rows.isArray()) return false;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (auto vo = LeaguebuildingVO::serverDataToVO(rows[i]))
            into[vo->type] = std::move(vo);
        else
            drop("building row " + std::to_string(i) + " of another form");
    }
    return true;
}

// Guardians are keyed by type, so a side holds at most one of each type.
bool readGods(const rt::Value& rows, LeagueBuildingData::Gods& into) {
    if (!rows.isArray()) return false;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (auto vo = GodVO::serverDataToVO(rows[i]))
            into[vo->type] = std::move(vo);
        else
            drop("battlefield guardian " + std::to_string(i) + " of another form");
    }
    return true;
}

// Guards the reads of element 0 in replies and in the battlefield's building entries.
bool firstNumber(const rt::Value& arr) {
    return arr.isArray() && arr.size() >= 1 && arr[0].isNumber();
}

}  // namespace

void LeagueBuildingData::init() {
    buildingList.clear();
    animalList.clear();
    clearDerived();
    isInit_ = false;
    // Announces one message to wait for. onAll answers it once, which is why isInit_ is reset
    // here.
    DataManager::addReceiveInitData();
    listen(Pack::LEAGUE_BUILDING_INFO, &LeagueBuildingData::onAll);
    listen(Pack::UPDATE_ANIMAL, &LeagueBuildingData::onAnimal);
    listen(Pack::UPDATE_BUILDING, &LeagueBuildingData::onBuildings);
    listen(Pack::INIT_FEED_TREAT_NUM, &LeagueBuildingData::onCounts);
    listen(Pack::UPDATE_ANIMAL_FIGHT, &LeagueBuildingData::onAnimalFight);
    listen(Pack::LEAGUE_FIGHT, &LeagueBuildingData::onFight);
    listen(Pack::LEAGUE_FIGHT_ONE, &LeagueBuildingData::onFightOne);
}

// Leaves buildingList and animalList alone, so getAllBuilding can rebuild from them afterwards.
void LeagueBuildingData::clearDerived() {
    leagueBuildingList.clear();
    leagueBuildingObj.clear();
    leagueBuildings.clear();
}

// Appends to leagueBuildingList, so running it without clearDerived would list the records twice.
// Buildings go in as shared pointers, so a change to one shows in all the containers.
void LeagueBuildingData::getAllBuilding() {
    for (const auto& [type, vo] : buildingList) {
        leagueBuildingList.push_back(vo);
        leagueBuildingObj[type] = vo;
        leagueBuildings[type] = vo;
    }
    for (const auto& [type, animal] : animalList) {
        // An animal is wrapped in a building record so that buildingLv and the lists can treat
        // both alike. Only type and level are filled in, and the level is a copy made at this
        // moment.
        auto vo = std::make_shared<LeaguebuildingVO>();
        vo->type = type;
        vo->lv = animal->lv();
        leagueBuildingList.push_back(vo);
        leagueBuildingObj[type] = vo;
        // leagueBuildings takes an animal only while its state is 0; the other two containers take
        // it in any state.
        if (animal->state == 0) leagueBuildings[type] = vo;
    }
}

// Writes the own guild's level into the hall record, or 0 without a guild. A new building list
// brings a new hall record, so this must be called again after one arrives.
void LeagueBuildingData::updateLeagueHouse() {
    auto hall = leagueBuildingObj.find(HALL);
    if (hall == leagueBuildingObj.end() || !hall->second) return;
    // The hall record is one object in both lists, so one write sets both.
    hall->second->lv = LeagueData::selfLeagueVO ? LeagueData::selfLeagueVO->leagueLv : 0;
}

// A type that is not in the station answers 0, the same as level 0.
int LeagueBuildingData::buildingLv(int type) {
    auto found = leagueBuildingObj.find(type);
    return found == leagueBuildingObj.end() || !found->second ? 0 : found->second->lv;
}

// Takes [building rows, animal records] and replaces the whole station. Both lists are checked
// before anything is cleared, while a bad row inside them is dropped alone.
void LeagueBuildingData::onAll(const rt::Value& arr) {
    if (!arr.isArray() || arr.size() < 2 || !arr[0].isArray() || !arr[1].isArray()) {
        // The barrier still hears of it: a station the client cannot read
        // must not hold the login back.
        drop("a station record of another form");
    } else {
        clearDerived();
        animalList.clear();
        buildingList.clear();
        // The result can be ignored because arr[0] was already found to be a list.
        readBuildings(arr[0], buildingList);
        for (size_t i = 0; i < arr[1].size(); ++i) {
            if (auto vo = LeagueAnimalVO::serverDataToVO(arr[1][i]))
                animalList[vo->type] = std::move(vo);
            else
                drop("animal " + std::to_string(i) + " of another form");
        }
        getAllBuilding();
        EventManager::dispatchEvent(MINE_LVL, true);
    }
    // Reports once per init; later station records only refresh the data.
    if (!isInit_) {
        isInit_ = true;
        DataManager::receiveInitData("LeagueBuildingData");
    }
}

void LeagueBuildingData::onBuildings(const rt::Value& arr) {
    // Read into a separate map, so a value that is no list changes nothing and a type missing from
    // the new list disappears. The animals stay, and the derived containers are rebuilt from both.
    Buildings fresh;
    if (!readBuildings(arr, fresh)) {
        drop("a building list that is not a list");
        return;
    }
    buildingList = std::move(fresh);
    clearDerived();
    getAllBuilding();
    EventManager::dispatchEvent(UPDATE_ALL_BUILDING_INFO, true);
}

void LeagueBuildingData::onAnimal(const rt::Value& arr) {
    auto vo = LeagueAnimalVO::serverDataToVO(arr);
    if (!vo) {
        drop("an animal record of another form");
        return;
    }
    // Replaces the whole record, including the isFight flag that onAnimalFight may have set.
    animalList[vo->type] = std::move(vo);
    EventManager::dispatchEvent(UPDATE_ANIMAL_INFO, true);
}

// Takes [type, flag] and changes the animal's record in place. A flag for an animal that is not in
// the list is ignored without an event.
void LeagueBuildingData::onAnimalFight(const rt::Value& arr) {
    if (!arr.isArray() || arr.size() < 2 || !arr[0].isNumber() || !arr[1].isNumber()) {
        drop("an animal fight flag of another form");
        return;
    }
    auto animal = animalList.find(arr[0].toInt());
    if (animal == animalList.end()) return;
    animal->second->isFight = arr[1].toInt();
    EventManager::dispatchEvent(UPDATE_ANIMAL_INFO, true);
}

// Takes the feeds and treatments already used today; the two calls below turn them into the
// numbers left.
void LeagueBuildingData::onCounts(const rt::Value& arr) {
    if (!arr.isArray() || arr.size() < 2 || !arr[0].isNumber() || !arr[1].isNumber()) {
        drop("feed and treat counts of another form");
        return;
    }
    getFeedAnimalNum(arr[0].toInt());
    getDrugAnimalNum(arr[1].toInt());
}

// Takes [buildings, defending guardians, attacking guardians]. Everything is read into local
// containers and moved into place together, so a message with a bad list cannot leave a mix of old
// and new battlefield.
void LeagueBuildingData::onFight(const rt::Value& arr) {
    if (!arr.isArray() || arr.size() < 3) {
        drop("a battlefield of another form");
        return;
    }
    std::unordered_set<int> defense;
    Gods defenseGod, atkGod;
    if (!arr[0].isArray() || !readGods(arr[1], defenseGod) || !readGods(arr[2], atkGod)) {
        drop("a battlefield whose lists are not lists");
        return;
    }
    for (size_t i = 0; i < arr[0].size(); ++i) {
        // Only the first number of an entry is kept, so the set tells which buildings are listed
        // and nothing more about them.
        if (firstNumber(arr[0][i]))
            defense.insert(arr[0][i][0].toInt());
        else
            drop("battlefield building " + std::to_string(i) + " of another form");
    }
    leagueFightDefenseList = std::move(defense);
    leagueFightDefenseGod = std::move(defenseGod);
    leagueFightAtkGod = std::move(atkGod);
    EventManager::dispatchEvent(UPDATE_ALL_BUILDING_FIGHT, true);
}

// Takes one guardian as [type, state, fightState, fightRole]; fightState picks the side whose map
// is changed.
void LeagueBuildingData::onFightOne(const rt::Value& arr) {
    if (!arr.isArray() || arr.size() < 3 || !arr[0].isNumber() || !arr[1].isNumber() || !arr[2].isNumber()) {
        drop("a battlefield guardian of another form");
        return;
    }
    Gods& target = arr[2].toInt() == 1 ? leagueFightAtkGod : leagueFightDefenseGod;
    // Handled before the full parse because a guardian that is gone needs no fightRole: [30, 0, 1]
    // just removes type 30 from the attackers, while [30, 2, 0, role] is parsed and stored with
    // the defenders. Removing a type that is not there does nothing, but the event is still sent.
    if (arr[1].toInt() == 0) {
        target.erase(arr[0].toInt());
    } else if (auto vo = GodVO::serverDataToVO(arr)) {
        target[vo->type] = std::move(vo);
    } else {
        drop("a battlefield guardian of another form");
        return;
    }
    EventManager::dispatchEvent(UPDATE_ALL_BUILDING_FIGHT, true);
}

// Registers the handler before sending, and the wrapper lets a caller pass an empty callBack. The
// reply is handed on unread and no level is changed here.
void LeagueBuildingData::sendLeagueBuildingUp(int type, std::function<void(const rt::Value&)> callBack) {
    ReplyWait::once(Pack::eventOf(Pack::LEAGUE_BUILDING_LEVEL_UP),
                    [callBack = std::move(callBack)](const rt::Value& reply) {
                        if (callBack) callBack(reply);
                    });
    Pack::sendLeagueBuildingUp(type);
}

// Waits for no reply, so the caller learns nothing from this call.
void LeagueBuildingData::sendTameAnimal(int type) {
    Pack::sendTameAnimal(type);
}

void LeagueBuildingData::sendFeedAnimal(int guardId, int itemId, std::function<void()> callBack) {
    ReplyWait::once(Pack::eventOf(Pack::FEED_ANIMAL),
                    [callBack = std::move(callBack)](const rt::Value& reply) {
                        // The reply carries no result: whatever the server did, its count
                        // of today's feeds is the one to show.
                        if (firstNumber(reply))
                            getFeedAnimalNum(reply[0].toInt());
                        else
                            drop("a feed reply of another form");
                        // Runs after the count is updated, so the caller can read the new number.
                        // It also runs after a bad reply, when the old number stays, so a waiting
                        // caller is released either way.
                        if (callBack) callBack();
                    });
    Pack::sendFeedAnimal(guardId, itemId);
}

// Works like sendFeedAnimal, but its reply carries the count of treatments used.
void LeagueBuildingData::sendTreatAnimal(int guardId, int itemId, std::function<void()> callBack) {
    ReplyWait::once(Pack::eventOf(Pack::TREAT_ANIMAL),
                    [callBack = std::move(callBack)](const rt::Value& reply) {
                        if (firstNumber(reply))
                            getDrugAnimalNum(reply[0].toInt());
                        else
                            drop("a treat reply of another form");
                        if (callBack) callBack();
                    });
    Pack::sendTreatAnimal(guardId, itemId);
}

// Despite its name it sets a value: num is the count already used, and feedAnimalNum becomes what
// is left. With an allowance of 5 and 2 used it is 3. The VIP level is read at this moment, so a
// higher level counts only from the next call.
void LeagueBuildingData::getFeedAnimalNum(int num) {
    feedAnimalNum = VipTable::allowance(&VipTableVO::feedAnimalNum, VipData::lv) - num;
}

// Does the same subtraction for treatments, with their own VIP allowance.
void LeagueBuildingData::getDrugAnimalNum(int num) {
    drugAnimalNum = VipTable::allowance(&VipTableVO::treatAnimalNum, VipData::lv) - num;
}
