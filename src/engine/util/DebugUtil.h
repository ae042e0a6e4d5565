#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/value/Value.h"

// Evaluates dotted static paths written as text, as the scripted task events
// write the values their step conditions compare ("PlayerData.lv") and as a
// developer writes a call ("Debug.start(1)").
//
// A path is read as: every space and the first ";" removed, split at every
// "."; the class is the first joined prefix of the segments that StaticPath
// knows, and the segments after it are members read one after the other:
// a class's registered members, an object's own fields, an array's indices.
// Only what StaticPath registered can be reached, so a script can read no
// more than the client chose to show it.
//
// A call's arguments are literals split at ",": null, true, false, texts in
// quotes, numbers, and arrays in square brackets; since the path is split at
// every "." first, no argument can hold a "." or a ",".
class DebugUtil {
public:
    static constexpr size_t MAX_ARGUMENTS = 5;

    // The value at the end of the path; null when the class, a member on the
    // way or a value on the way is missing or null. A path that names only a
    // class gives the class.
    static rt::Value executionStaticValue(std::string_view path);
    // Calls the function that the last segment names ("f(1,'a',[2,3])") with
    // at most five arguments; nothing happens when anything on the way is
    // missing or there are more arguments.
    static void executionStaticFun(std::string_view path);
    // The call half of executionStaticFun, walking from `target` instead of a
    // class.
    static void executionFunToTarget(std::string_view path, const rt::Value& target);
    static void executionFunToTarget(const std::vector<std::string_view>& segments, const rt::Value& target);

    // The literals of an argument text, already split at every ",".
    static std::vector<rt::Value> readArguments(const std::vector<std::string_view>& tokens);

private:
    // The path without spaces and its first ";".
    static std::string clean(std::string_view path);
    static std::vector<std::string_view> split(std::string_view text, char separator);
    // The class named by the shortest prefix of the segments that StaticPath
    // knows; `rest` is the index of the first segment after it.
    static rt::Value findClass(const std::vector<std::string_view>& segments, size_t& rest);
    // The member of a value; false when it has none of that name.
    static bool readMember(const rt::Value& from, std::string_view name, rt::Value& out);
    static rt::Value literal(std::string_view token);
};
