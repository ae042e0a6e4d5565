#pragma once

#include <array>
#include <memory>

#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// A martial skill as a role holds it: its level, the level of each of its six
// styles and its study progress. The player's skills, each dice seat of a
// fighter and a partner's skill are all read from the same record:
//
//     [not read, tableId, lv, style 1 .. style 6 levels, studyNum, addRate]
//
// Records may end early (a partner's washed skill comes as id, level and the
// first style's level only); what is missing reads as 0 or false.
class SkillVO : public rt::Object {
public:
    int tableId = 0;
    // 0 while the book is collected but the skill not yet learned.
    int lv = 0;
    // The face 1 to 6 of the player's set seat that holds the skill, 0 for
    // none. The skill model sets it; the record never carries it.
    int dice = 0;
    int studyNum = 0;
    // The paid success boost is on for this skill's study.
    bool addRate = false;
    std::array<int, 6> styleLvList{};

    // Fills vo, or a new record when vo is null, and returns it; dice is left
    // as it was. Anything but an array is no skill record: null, and vo is
    // left untouched.
    static std::shared_ptr<SkillVO> serverDataToVO(const rt::Value& record,
                                                   std::shared_ptr<SkillVO> vo = nullptr);
};
