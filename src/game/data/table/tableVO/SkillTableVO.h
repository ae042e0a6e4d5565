#pragma once

#include <array>
#include <string>

// One martial skill: its name and art, what raising and studying it cost,
// and its up to six styles with the skill level from which each may be
// raised. Style i may go from level L to L + 1 only while the skill's own
// level is at least styleOpenList[i] + L.
class SkillTableVO {
public:
    int id = 0;
    std::string name;
    int icon = 0;
    int nameIcon = 0;
    std::string txt;
    int needLearn = 0;
    int quality = 0;
    // Retreat platform level needed to study the skill's book; also the
    // order of the book list.
    int needRoomLv = 0;
    int needPractice = 0;
    // Seconds the skill queue is busy after a level raise; 0 uses no queue.
    int needTime = 0;
    int getPractice = 0;
    int mp = 0;
    // Style id of each of the six styles, 0 where the skill has none.
    std::array<int, 6> styleList{};
    std::array<int, 6> styleOpenList{};
    int getLearn = 0;
    int getTimes = 0;
    // Success chance of one study attempt, 0 to 1.
    double getRate = 0;
    int maxLv = 0;
    int skillClass = 0;
    int strenth = 0;
    // Non-zero: the fighter plays no attack animation of its own.
    int isHandle = 0;
};
