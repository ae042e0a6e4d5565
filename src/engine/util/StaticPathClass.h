#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// A class as the path evaluator sees it: its qualified name, the static
// members that scripts may read and the static functions they may call.
// C++ has no reflection, so a class shows exactly what was registered for it
// through StaticPath and nothing else; an unregistered name is simply absent.
//
// Members are read through their getter at the moment of the read, so a
// script always sees the current value. The registry owns every class; a
// Value naming one (what a path that stops at a class returns) shares it.
class StaticPathClass : public rt::Object {
public:
    using Getter = std::function<rt::Value()>;
    using Function = std::function<void(const std::vector<rt::Value>& args)>;

    explicit StaticPathClass(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // A later registration of the same name replaces the earlier one.
    void setMember(std::string_view name, Getter getter);
    void setFunction(std::string_view name, Function function);

    // The member's current value; false when the class has no such member.
    bool read(std::string_view member, rt::Value& out) const;
    // Null when the class has no such function.
    const Function* function(std::string_view name) const;

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <typename T>
    using Table = std::unordered_map<std::string, T, Hash, std::equal_to<>>;

    std::string name_;
    Table<Getter> members_;
    Table<Function> functions_;
};
