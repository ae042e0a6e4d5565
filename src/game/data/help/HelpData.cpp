/*
 * Builds a nested array of goals and their ways from fixed message numbers, and searches it for a
 * way by id. The texts are looked up while init runs and stored in the records, so a change of
 * script shows only after another init. getWay reads what init built and finds nothing before
 * that.
 */
#include "game/data/help/HelpData.h"

#include <string>

#include "game/LanguageConfig.h"

namespace {

// Way 17 has no message of its own: its name is the same in both scripts.
constexpr const char* VIP_NAME = "VIP";

std::string wayName(int nameMsg) {
    return nameMsg == 0 ? std::string(VIP_NAME) : LanguageConfig::getMsg(nameMsg);
}

}  // namespace

void HelpData::init() {
    // addHelpInfo only appends, so without this fresh array a second init would list the goals
    // twice.
    helpInfo = rt::Value::array();
    addHelpInfo(1, 98, {{1, 99, 100}, {2, 101, 102}});
    addHelpInfo(2, 103, {{3, 104, 105}, {4, 106, 107}});
    addHelpInfo(3, 108, {{5, 99, 109}, {6, 106, 110}, {7, 111, 112}});
    addHelpInfo(4, 113,
                {{8, 114, 115},
                 {9, 116, 117},
                 {10, 118, 119},
                 {11, 120, 121},
                 {12, 122, 123},
                 {13, 124, 125},
                 {14, 126, 127}});
    addHelpInfo(5, 128, {{15, 129, 130}, {16, 131, 132}});
    addHelpInfo(6, 133, {{17, 0, 134}});
    addHelpInfo(7, 135, {{18, 136, 137}, {19, 138, 139}, {20, 140, 141}});
    addHelpInfo(8, 142, {{21, 143, 144}});
    addHelpInfo(9, 145, {{22, 146, 147}, {23, 99, 148}, {24, 149, 150}});
    addHelpInfo(10, 151, {{25, 152, 153}, {26, 99, 154}});
    addHelpInfo(11, 155, {{27, 156, 157}});
}

// Goals are stored in call order, so type 1 is at index 0 and type 11 at index 10.
void HelpData::addHelpInfo(int type, int nameMsg, std::initializer_list<WayText> ways) {
    rt::Value info = rt::Value::array();
    for (const WayText& way : ways)
        info.push(rt::Value::object(
            {{"id", way.id}, {"name", wayName(way.nameMsg)}, {"info", LanguageConfig::getMsg(way.hintMsg)}}));
    helpInfo.push(
        rt::Value::object({{"type", type}, {"name", LanguageConfig::getMsg(nameMsg)}, {"info", info}}));
}

// Ids do not repeat across goals, so the first match is the only one.
rt::Value HelpData::getWay(int id) {
    for (size_t g = 0; g < helpInfo.size(); ++g) {
        const rt::Value& ways = helpInfo[g]["info"];
        for (size_t w = 0; w < ways.size(); ++w)
            if (ways[w]["id"].toInt() == id) return ways[w];
    }
    return rt::Value::null();
}
