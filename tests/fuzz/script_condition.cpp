// The script conditions of drama chat and guide scripts on any text: parsing
// never fails, and a condition holds only with one of the four operators;
// "=" and "!=" always disagree.
//
// Input: the condition text, "name,operator,value:type".
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/util/StaticPath.h"
#include "game/view/ui/taskEvent/ScriptCondition.h"
#include "runtime/io/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool setUp = [] {
        rt::setLogSink([](std::string_view, std::string_view) {});
        ScriptCondition::registerStatics();
        StaticPath::registerMember("game.Fuzz.text", [] { return rt::Value("12"); });
        return true;
    }();
    (void)setUp;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool holds = ScriptCondition::check(text);
    auto condition = ScriptCondition::parse(text);
    if (!condition) {
        if (holds) __builtin_trap();
        return 0;
    }
    const std::string& op = condition->op;
    if (holds && op != "=" && op != "!=" && op != ">" && op != "<") __builtin_trap();
    ScriptCondition equal = *condition, unequal = *condition;
    equal.op = "=";
    unequal.op = "!=";
    for (const rt::Value& read : {rt::Value(12), rt::Value("12"), rt::Value(true), rt::Value::null()}) {
        if (equal.holds(read) == unequal.holds(read)) __builtin_trap();
    }
    return 0;
}
