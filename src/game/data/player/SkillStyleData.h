#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/vo/SkillSetVO.h"
#include "game/data/vo/SkillVO.h"
#include "runtime/value/Value.h"

// The mirror of the player's martial skills: the learned ones, the collected
// books not yet learned, and the skill set with its six dice seats.
//
// One SkillVO per skill is shared by every list and index that holds it
// (data or noUseData, dataTableIdKey, noUseObj while a book, the set's
// styleData once learned), so a single-record push updated in place shows
// everywhere. The checks (getStudyError, testLvUpMain, testLvUpStyle) answer
// the text to toast, or none when the request may go; the requests deduct
// nothing, the screens take the learn points off before the answer.
//
// At each login init joins the start-up data barrier; the model reports once
// the learned snapshot (1012/11), the collected snapshot (1012/14) and a set
// push (1012/10) have all come.
class SkillStyleData {
public:
    static constexpr int STYLE_MAX_NUM = 6;
    static constexpr EventName UPDATE = "data_skill_style_update";
    static constexpr EventName NO_USE_UPDATE = "data_skill_style_no_use_update";
    static constexpr EventName SET_UPDATE = "data_skill_set_update";
    // Home building type of the retreat platform.
    static constexpr int RETREAT_BUILDING = 6;
    // Ingots the retreat's study boost costs; row 18 of the price table
    // overwrites it after login.
    static inline int ADD_RATE_SPEND = 50;

    // Learned skills, highest quality first.
    static inline std::vector<std::shared_ptr<SkillVO>> data;
    // Collected books, lowest retreat level first.
    static inline std::vector<std::shared_ptr<SkillVO>> noUseData;
    // Skill id -> a collected skill book not yet studied.
    static inline std::unordered_map<int, std::shared_ptr<SkillVO>> noUseObj;
    // Skill id -> the player's skill, learned or collected.
    static inline std::unordered_map<int, std::shared_ptr<SkillVO>> dataTableIdKey;
    static inline std::shared_ptr<SkillSetVO> skillSetVO = std::make_shared<SkillSetVO>();
    static inline bool isRecvData = false;
    static inline bool isRecvSetData = false;
    static inline bool isRecvNoUseData = false;

    static void init();

    static std::optional<std::string> getStudyError(const SkillVO& skill);
    // callBack gets the reply's first value: 1 the attempt succeeded.
    static void study(const SkillVO& skill, std::function<void(int)> callBack);
    static void addStudyRate(int tableId);
    static std::optional<std::string> testLvUpMain(const SkillVO& skill);
    static void lvUpMain(const SkillVO& skill, std::function<void(const rt::Value&)> callBack = nullptr);
    static std::optional<std::string> testLvUpStyle(const SkillVO& skill, int styleIndex);
    static void lvUpStyle(const SkillVO& skill, int styleIndex,
                          std::function<void(const rt::Value&)> callBack = nullptr);
    // seat 0 to 5; tableId 0 empties it. A skill moved from another seat
    // leaves that seat empty: seats are never swapped.
    static void setSkill(int seat, int tableId);

    static void sortData();
    static void sortNoUseData();

private:
    static void onSkills(const rt::Value& records);
    static void onNoUseSkills(const rt::Value& records);
    static void onSetData(const rt::Value& seats);
    static void onUpdateSkill(const rt::Value& record);
    static void testBarrier();
    static void learnBook(const std::shared_ptr<SkillVO>& vo);

    static inline bool reported_ = false;
};
