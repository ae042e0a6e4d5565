/*
 * Keeps the skill lists, their indexes and the seats in step with the server's pushes, and sends
 * the study, level-up and seating requests. The two snapshot handlers each run once per init,
 * while the set and single-record handlers stay subscribed. Every handler checks its payload
 * before it changes state. The three snapshot and set handlers each raise a flag and call
 * testBarrier, so their messages may come in any order. Requests for study and level-ups register
 * their reply wait before sending, whereas setSkill changes the seats at once and waits for no
 * answer.
 */
#include "game/data/player/SkillStyleData.h"

#include <algorithm>
#include <utility>

#include "engine/event/EventManager.h"
#include "game/LanguageConfig.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/SkillTable.h"
#include "game/data/table/skill/StyleTable.h"
#include "game/manager/store/DataManager.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/SkillPack.h"
#include "runtime/io/Log.h"

namespace {

void dropped(int type, std::string_view why) {
    rt::log("data",
            "SkillStyleData dropped message 1012 type " + std::to_string(type) + ": " + std::string(why));
}

// A skill record names its skill at 1 and its level at 2; a record without
// them is no skill of the player's.
bool isSkillRecord(const rt::Value& record) {
    // Level 0 is accepted because it marks a collected book; negative levels are not.
    return record.isArray() && record[1].isInt() && record[2].isInt() && record[2].toInt() >= 0;
}

// The records of a snapshot that are records; the others are logged.
std::vector<std::shared_ptr<SkillVO>> readRecords(int type, const rt::Value& records) {
    std::vector<std::shared_ptr<SkillVO>> out;
    for (size_t i = 0; i < records.size(); ++i) {
        if (!isSkillRecord(records[i])) {
            dropped(type, "record " + std::to_string(i) + " is not a skill record");
            continue;
        }
        out.push_back(SkillVO::serverDataToVO(records[i]));
    }
    return out;
}

// Sort keys from the skill rows; a skill whose row has not come sorts last.
struct Key {
    bool missing;
    int value;
};

// The quality is negated because sortBy sorts upward: qualities 5 and 3 become -5 and -3, so 5
// comes first.
Key qualityKey(const SkillVO& vo) {
    auto row = SkillTable::getStyleMainTableVO(vo.tableId);
    return row ? Key{false, -row->quality} : Key{true, 0};
}

Key roomKey(const SkillVO& vo) {
    auto row = SkillTable::getStyleMainTableVO(vo.tableId);
    return row ? Key{false, row->needRoomLv} : Key{true, 0};
}

template <typename KeyOf>
void sortBy(std::vector<std::shared_ptr<SkillVO>>& list, KeyOf keyOf) {
    // The sort is stable, so skills with equal keys keep their earlier order and do not jump about
    // when the list is sorted again.
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
        const Key ka = keyOf(*a);
        const Key kb = keyOf(*b);
        // When just one of the two rows is missing, a goes first exactly when b is the missing
        // one. Comparing the values here would mix the placeholder 0 with real keys.
        if (ka.missing != kb.missing) return kb.missing;
        return ka.value < kb.value;
    });
}

// Compares pointers, not table ids, so it removes only the very object that the indexes share.
void eraseFrom(std::vector<std::shared_ptr<SkillVO>>& list, const std::shared_ptr<SkillVO>& vo) {
    list.erase(std::remove(list.begin(), list.end(), vo), list.end());
}

std::shared_ptr<SkillVO> held(int tableId) {
    auto it = SkillStyleData::dataTableIdKey.find(tableId);
    return it == SkillStyleData::dataTableIdKey.end() ? nullptr : it->second;
}

// dice is the seat number counted from 1, with 0 for no seat. A table id that the player does not
// hold is ignored.
void setDice(int tableId, int dice) {
    if (auto vo = held(tableId)) vo->dice = dice;
}

}  // namespace

void SkillStyleData::init() {
    data.clear();
    noUseData.clear();
    noUseObj.clear();
    dataTableIdKey.clear();
    // A new object, not a cleared one: anything that kept the old pointer no longer sees updates.
    skillSetVO = std::make_shared<SkillSetVO>();
    isRecvData = isRecvSetData = isRecvNoUseData = false;
    reported_ = false;
    DataManager::addReceiveInitData();
    EventManager::addEventListener(SkillPack::eventOf(SkillPack::RECV_SKILL),
                                   rt::listener(&SkillStyleData::onSkills));
    EventManager::addEventListener(SkillPack::eventOf(SkillPack::RECV_SET_DATA),
                                   rt::listener(&SkillStyleData::onSetData));
    EventManager::addEventListener(SkillPack::eventOf(SkillPack::UPDATE_SKILL),
                                   rt::listener(&SkillStyleData::onUpdateSkill));
    EventManager::addEventListener(SkillPack::eventOf(SkillPack::RECV_NO_USE_SKILL),
                                   rt::listener(&SkillStyleData::onNoUseSkills));
}

void SkillStyleData::onSkills(const rt::Value& records) {
    if (!records.isArray()) return dropped(SkillPack::RECV_SKILL, "not a list of records");
    // From here on single-record pushes keep the list current; a second full snapshot would append
    // to data.
    EventManager::removeEventListener(SkillPack::eventOf(SkillPack::RECV_SKILL),
                                      rt::listener(&SkillStyleData::onSkills));
    for (auto& vo : readRecords(SkillPack::RECV_SKILL, records)) {
        skillSetVO->styleData[vo->tableId] = vo;
        dataTableIdKey[vo->tableId] = vo;
        // The move comes last because both indexes above still need vo.
        data.push_back(std::move(vo));
    }
    sortData();
    isRecvData = true;
    testBarrier();
}

void SkillStyleData::onNoUseSkills(const rt::Value& records) {
    if (!records.isArray()) return dropped(SkillPack::RECV_NO_USE_SKILL, "not a list of records");
    EventManager::removeEventListener(SkillPack::eventOf(SkillPack::RECV_NO_USE_SKILL),
                                      rt::listener(&SkillStyleData::onNoUseSkills));
    for (auto& vo : readRecords(SkillPack::RECV_NO_USE_SKILL, records)) {
        noUseObj[vo->tableId] = vo;
        dataTableIdKey[vo->tableId] = vo;
        noUseData.push_back(std::move(vo));
    }
    sortNoUseData();
    isRecvNoUseData = true;
    testBarrier();
}

void SkillStyleData::onSetData(const rt::Value& seats) {
    // The twelve ids are six style seats at 0 to 5, three for bySet at 6 to 8 and three for
    // magicSet at 9 to 11. All are checked before any is stored, so a bad message leaves the old
    // seating whole.
    bool ok = seats.isArray() && seats.size() >= 12;
    for (size_t i = 0; ok && i < 12; ++i) ok = seats[i].isInt();
    if (!ok) return dropped(SkillPack::RECV_SET_DATA, "not twelve seat ids");
    // All dice are cleared first, so a skill that the new set leaves out does not keep its old
    // seat number.
    for (auto& [id, vo] : dataTableIdKey) vo->dice = 0;
    for (int i = 0; i < STYLE_MAX_NUM; ++i) {
        const int id = seats[i].toInt();
        skillSetVO->styleSet[i] = id;
        // Seat index 2 gives dice 3; an id of 0 is an empty seat.
        if (id != 0) setDice(id, i + 1);
    }
    for (int i = 0; i < 3; ++i) {
        skillSetVO->bySet[i] = seats[6 + i].toInt();
        skillSetVO->magicSet[i] = seats[9 + i].toInt();
    }
    isRecvSetData = true;
    EventManager::dispatchEvent(SET_UPDATE, true);
    testBarrier();
}

void SkillStyleData::onUpdateSkill(const rt::Value& record) {
    if (!isSkillRecord(record)) return dropped(SkillPack::UPDATE_SKILL, "not a skill record");
    const int id = record[1].toInt();
    std::shared_ptr<SkillVO> vo = held(id);
    // A skill not seen before joins the books at level 0 and the learned skills at any higher
    // level.
    if (!vo) {
        vo = SkillVO::serverDataToVO(record);
        dataTableIdKey[id] = vo;
        if (vo->lv == 0) {
            noUseData.push_back(vo);
            sortNoUseData();
            noUseObj[id] = vo;
            EventManager::dispatchEvent(NO_USE_UPDATE, true);
        } else {
            skillSetVO->styleData[id] = vo;
            // Appended, not sorted: the list keeps its place for the screen
            // that shows it.
            data.push_back(vo);
            EventManager::dispatchEvent(UPDATE, true);
        }
        return;
    }
    // Read before the record is written into the same object. A change from 0 to 1 or more is what
    // tells a book just learned from an ordinary level-up.
    const int oldLv = vo->lv;
    SkillVO::serverDataToVO(record, vo);
    if (vo->lv == 0) {
        EventManager::dispatchEvent(NO_USE_UPDATE, true);
    } else if (oldLv == 0) {
        learnBook(vo);
        EventManager::dispatchEvent(NO_USE_UPDATE, true);
    } else {
        EventManager::dispatchEvent(UPDATE, true);
    }
}

// Moves a book to the learned side. The caller has already raised its level, and dataTableIdKey
// needs no change because it holds the same object on both sides.
void SkillStyleData::learnBook(const std::shared_ptr<SkillVO>& vo) {
    skillSetVO->styleData[vo->tableId] = vo;
    eraseFrom(noUseData, vo);
    noUseObj.erase(vo->tableId);
    // Guards against listing the skill twice if data already holds it.
    if (std::find(data.begin(), data.end(), vo) == data.end()) data.push_back(vo);
    sortData();
    sortNoUseData();
}

void SkillStyleData::testBarrier() {
    // The set push can come again later in the login, so reported_ keeps the barrier from being
    // told twice.
    if (reported_ || !isRecvData || !isRecvNoUseData || !isRecvSetData) return;
    reported_ = true;
    DataManager::receiveInitData("SkillStyleData");
}

void SkillStyleData::sortData() {
    sortBy(data, qualityKey);
}

void SkillStyleData::sortNoUseData() {
    sortBy(noUseData, roomKey);
}

// Checks building level, learn points and practice in that order and answers the first shortfall.
// A learned skill or one without a table row gives no error text.
std::optional<std::string> SkillStyleData::getStudyError(const SkillVO& skill) {
    if (skill.lv != 0) return std::nullopt;
    auto row = SkillTable::getStyleMainTableVO(skill.tableId);
    if (!row) return std::nullopt;
    if (MyRegData::getBuildingLv(RETREAT_BUILDING) < row->needRoomLv) return LanguageConfig::getMsg(208);
    if (PlayerData::learn() < row->getLearn) return LanguageConfig::getMsg(23);
    if (PlayerData::practice() < row->needPractice) return LanguageConfig::getMsg(209);
    return std::nullopt;
}

void SkillStyleData::study(const SkillVO& skill, std::function<void(int)> callBack) {
    ReplyWait::once(SkillPack::eventOf(SkillPack::STUDY_SKILL), [callBack](const rt::Value& reply) {
        if (callBack) callBack(reply[0].toInt());
    });
    // Sent after the wait is registered, so the reply cannot arrive before anyone listens for it.
    SkillPack::study(skill.tableId);
}

void SkillStyleData::addStudyRate(int tableId) {
    SkillPack::addStudyRate(tableId);
}

std::optional<std::string> SkillStyleData::testLvUpMain(const SkillVO& skill) {
    auto row = SkillTable::getStyleMainTableVO(skill.tableId);
    if (!row) return std::nullopt;
    if (PlayerData::learn() < row->needLearn) return LanguageConfig::getMsg(23);
    if (skill.lv >= row->maxLv) return LanguageConfig::getMsg(210);
    return std::nullopt;
}

void SkillStyleData::lvUpMain(const SkillVO& skill, std::function<void(const rt::Value&)> callBack) {
    ReplyWait::once(SkillPack::eventOf(SkillPack::SKILL_LV_UP), std::move(callBack));
    SkillPack::skillLvUp(skill.tableId);
}

std::optional<std::string> SkillStyleData::testLvUpStyle(const SkillVO& skill, int styleIndex) {
    auto row = SkillTable::getStyleMainTableVO(skill.tableId);
    if (!row || styleIndex < 0 || styleIndex >= STYLE_MAX_NUM) return std::nullopt;
    const int styleId = row->styleList[styleIndex];
    const int level = skill.styleLvList[styleIndex];
    // The row of the next level holds the cost; when there is none, the style is at its top level
    // and the text starts with its current name.
    auto next = StyleTable::getTable(styleId, level + 1);
    if (!next) {
        auto current = StyleTable::getTable(styleId, level);
        return (current ? current->name : std::string()) + LanguageConfig::getMsg(211);
    }
    // Each style level asks for one more skill level. With an opening level of 10 and the style at
    // 2, the skill must be at 12 or more.
    if (skill.lv < row->styleOpenList[styleIndex] + level) return LanguageConfig::getMsg(212);
    if (PlayerData::learn() < next->needLearn) return LanguageConfig::getMsg(23);
    return std::nullopt;
}

void SkillStyleData::lvUpStyle(const SkillVO& skill, int styleIndex,
                               std::function<void(const rt::Value&)> callBack) {
    ReplyWait::once(SkillPack::eventOf(SkillPack::STYLE_LV_UP), std::move(callBack));
    // The request counts styles from 1, so index 0 is sent as 1.
    SkillPack::styleLvUp(skill.tableId, styleIndex + 1);
}

void SkillStyleData::setSkill(int seat, int tableId) {
    if (seat < 0 || seat >= STYLE_MAX_NUM) return;
    auto& seats = skillSetVO->styleSet;
    if (tableId != 0) {
        // Frees any seat that already holds the skill. With seats 5, 0, 7 and a call to put 7 in
        // seat 0, seat 2 becomes 0, skill 5 loses its dice, skill 7 gets dice 1 and the seats end
        // as 7, 0, 0.
        for (int& id : seats) {
            if (id == tableId) {
                setDice(id, 0);
                id = 0;
            }
        }
        if (seats[seat] != 0) setDice(seats[seat], 0);
        // Must follow the loop, which sets this skill's dice to 0 when it was seated before.
        setDice(tableId, seat + 1);
    } else if (seats[seat] != 0) {
        setDice(seats[seat], 0);
    }
    seats[seat] = tableId;
    // The whole row of six seats is sent, not just the changed one.
    SkillPack::setSkill(std::vector<int>(seats.begin(), seats.end()));
    EventManager::dispatchEvent(SET_UPDATE, true);
}
