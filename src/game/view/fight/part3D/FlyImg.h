#pragma once

#include <string>
#include <string_view>
#include <vector>

// stand-in: subsystem 8 (fight playback actions)
// The floating marks and numbers over struck roles. So far it remembers the
// last one flown, by kind ("dodge", "crit", "parry", "block", "hp"), amount
// and place; the animation comes with the playback.
struct FlyMark {
    std::string kind;
    int num = 0;
    double x = 0;
    double y = 0;
};

class FlyImg {
public:
    static inline FlyMark last;
    static inline int count = 0;
    // Every mark flown since the last reset, in order.
    static inline std::vector<FlyMark> flown;

    static void flyDodge(double x, double y) { fly("dodge", 0, x, y); }
    static void flyCritDelHp(int num, double x, double y) { fly("crit", num, x, y); }
    static void flyParryDelHp(int num, double x, double y) { fly("parry", num, x, y); }
    static void flyBlockDelHp(int num, double x, double y) { fly("block", num, x, y); }
    static void flyDelHp(int num, double x, double y) { fly("hp", num, x, y); }
    static void flyAddMp(int num, double x, double y) { fly("mp", num, x, y); }
    static void reset() {
        last = {};
        count = 0;
        flown.clear();
    }

private:
    static void fly(std::string_view kind, int num, double x, double y) {
        last = FlyMark{std::string(kind), num, x, y};
        ++count;
        flown.push_back(last);
    }
};
