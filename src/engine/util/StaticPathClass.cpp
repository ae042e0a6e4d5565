/*
 * Holds getters and functions in two separate tables, so a member and a function may share a name.
 */
#include "engine/util/StaticPathClass.h"

void StaticPathClass::setMember(std::string_view name, Getter getter) {
    members_.insert_or_assign(std::string(name), std::move(getter));
}

void StaticPathClass::setFunction(std::string_view name, Function function) {
    functions_.insert_or_assign(std::string(name), std::move(function));
}

bool StaticPathClass::read(std::string_view member, rt::Value& out) const {
    auto it = members_.find(member);
    // An empty getter counts as absent, because calling it would throw; out is then left
    // untouched.
    if (it == members_.end() || !it->second) return false;
    out = it->second();
    return true;
}

const StaticPathClass::Function* StaticPathClass::function(std::string_view name) const {
    auto it = functions_.find(name);
    if (it == functions_.end() || !it->second) return nullptr;
    // Points into the table, so registering the same name again changes what the pointer calls.
    return &it->second;
}
