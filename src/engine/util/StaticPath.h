#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/util/StaticPathClass.h"

// The allow-list of what dotted static paths may reach: the classes, by
// qualified name (package segments and class name joined by "."), with the
// static members and functions each one registered. Whoever owns a value
// that the scripted events or screens name registers it here:
//
//     StaticPath::registerMember("Config.VERSION", [] { return rt::Value(Config::VERSION); });
//     StaticPath::registerFunction("Debug.stop", [](const auto&) { Debug::stop(); });
//
// The last segment of the path is the member's or function's name, the rest
// its class's name; registering one registers the class too. Anything never
// registered cannot be read or called through DebugUtil.
class StaticPath {
public:
    // False (and nothing registered) when the path has no class part or an
    // empty segment.
    static bool registerMember(std::string_view path, StaticPathClass::Getter getter);
    static bool registerFunction(std::string_view path, StaticPathClass::Function function);
    // The class of that qualified name, made empty when it is new.
    static std::shared_ptr<StaticPathClass> registerClass(std::string_view qualifiedName);

    // Null when no class of that name was registered.
    static std::shared_ptr<StaticPathClass> find(std::string_view qualifiedName);

    // Forgets every class; for tests.
    static void reset();

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using ClassMap = std::unordered_map<std::string, std::shared_ptr<StaticPathClass>, Hash, std::equal_to<>>;

    static ClassMap& classes();
    // The class named by everything before the last ".", and the last segment.
    static std::shared_ptr<StaticPathClass> classOf(std::string_view path, std::string_view& member);
};
