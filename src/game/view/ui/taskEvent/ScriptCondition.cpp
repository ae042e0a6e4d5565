/*
 * Splits a script's condition text into name, operator, value and type, reads the named value and
 * compares the two. check runs the whole path: parse, the read through DebugUtil, then holds,
 * which converts the value text with expected and picks looseEquals or lessThan by operator. A
 * text that cannot be parsed or a name that cannot be read counts as not met.
 */
#include "game/view/ui/taskEvent/ScriptCondition.h"

#include <cmath>

#include "engine/util/DebugUtil.h"
#include "game/data/map/RegData.h"
#include "game/data/task/TaskEventData.h"
#include "runtime/io/Log.h"

namespace {

bool isPrimitive(const rt::Value& v) {
    return v.isNullish() || v.isBool() || v.isNumber() || v.isString();
}

}  // namespace

std::optional<ScriptCondition> ScriptCondition::parse(std::string_view text) {
    const size_t first = text.find(',');
    if (first == std::string_view::npos) return std::nullopt;
    const size_t second = text.find(',', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    ScriptCondition c;
    c.name = std::string(text.substr(0, first));
    c.op = std::string(text.substr(first + 1, second - first - 1));
    // A third comma ends the value part: conditions have three parts only.
    std::string_view rest = text.substr(second + 1);
    rest = rest.substr(0, rest.find(','));
    const size_t colon = rest.find(':');
    // "lv,>,9:int" gives value "9" and type "int". With no colon the whole rest is the value and
    // type stays empty, which expected returns as plain text.
    c.value = std::string(rest.substr(0, colon));
    if (colon != std::string_view::npos) c.type = std::string(rest.substr(colon + 1));
    return c;
}

rt::Value ScriptCondition::expected() const {
    const rt::Value text(value);
    if (type == "int") return text.toInt();
    if (type == "uint") return text.toUint();
    if (type == "Number") return text.toNumber();
    // Exactly "true" gives true; "1" or "True" gives false.
    if (type == "Boolean") return value == "true";
    if (type == "currRegUid") {
        auto reg = RegData::getCurrentReg();
        return reg ? rt::Value(reg->uid) : rt::Value::null();
    }
    return text;
}

bool ScriptCondition::looseEquals(const rt::Value& a, const rt::Value& b) {
    // Nullish values equal each other and nothing else, so they are settled before any conversion
    // to a number.
    if (a.isNullish() || b.isNullish()) return a.isNullish() && b.isNullish();
    if (a.type() == b.type()) return a.isNumber() ? a.toNumber() == b.toNumber() : a.strictEquals(b);
    if (!isPrimitive(a) || !isPrimitive(b)) return false;
    // Mixed primitives compare as numbers; NaN equals nothing.
    return a.toNumber() == b.toNumber();
}

bool ScriptCondition::lessThan(const rt::Value& a, const rt::Value& b) {
    // Two strings compare as text, so "10" is less than "9"; otherwise both sides are read as
    // numbers.
    if (a.isString() && b.isString()) return a.stringView() < b.stringView();
    const double x = a.toNumber();
    const double y = b.toNumber();
    return !std::isnan(x) && !std::isnan(y) && x < y;
}

bool ScriptCondition::holds(const rt::Value& read) const {
    const rt::Value want = expected();
    if (op == "=") return looseEquals(read, want);
    if (op == "!=") return !looseEquals(read, want);
    // Greater-than is lessThan with the sides swapped, so a NaN on either side fails both
    // operators.
    if (op == ">") return lessThan(want, read);
    if (op == "<") return lessThan(read, want);
    return false;
}

bool ScriptCondition::check(std::string_view text) {
    auto condition = parse(text);
    if (!condition) {
        rt::log("taskEvent", "script condition \"" + std::string(text) + "\" is not name,operator,value");
        return false;
    }
    const rt::Value read = DebugUtil::executionStaticValue(condition->name);
    // A nullish value stops here, so even "!=" fails for it.
    if (read.isNullish()) {
        rt::log("taskEvent", "script condition names \"" + condition->name + "\", which no script may read");
        return false;
    }
    return condition->holds(read);
}

void ScriptCondition::registerStatics() {
    TaskEventData::registerStatics();
}
