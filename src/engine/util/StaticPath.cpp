/*
 * Keeps one process-wide map from qualified class names to shared class objects. Both member
 * registrations split their path in classOf, which makes the class on demand through
 * registerClass; find only looks up and never adds an entry.
 */
#include "engine/util/StaticPath.h"

namespace {

// Refuses an empty segment at either end or in the middle: ".a", "a." and "a..b" fail, while "a"
// and "a.b" pass.
bool wellFormed(std::string_view name) {
    if (name.empty() || name.front() == '.' || name.back() == '.') return false;
    return name.find("..") == std::string_view::npos;
}

}  // namespace

StaticPath::ClassMap& StaticPath::classes() {
    static ClassMap map;
    return map;
}

bool StaticPath::registerMember(std::string_view path, StaticPathClass::Getter getter) {
    std::string_view member;
    auto target = classOf(path, member);
    if (!target) return false;
    target->setMember(member, std::move(getter));
    return true;
}

bool StaticPath::registerFunction(std::string_view path, StaticPathClass::Function function) {
    std::string_view name;
    auto target = classOf(path, name);
    if (!target) return false;
    target->setFunction(name, std::move(function));
    return true;
}

std::shared_ptr<StaticPathClass> StaticPath::registerClass(std::string_view qualifiedName) {
    if (!wellFormed(qualifiedName)) return nullptr;
    // Indexing adds a null slot for a new name, filled at once below; a known class keeps its
    // members.
    auto& slot = classes()[std::string(qualifiedName)];
    if (!slot) slot = std::make_shared<StaticPathClass>(std::string(qualifiedName));
    return slot;
}

std::shared_ptr<StaticPathClass> StaticPath::find(std::string_view qualifiedName) {
    auto it = classes().find(qualifiedName);
    return it == classes().end() ? nullptr : it->second;
}

void StaticPath::reset() {
    classes().clear();
}

std::shared_ptr<StaticPathClass> StaticPath::classOf(std::string_view path, std::string_view& member) {
    const size_t dot = path.rfind('.');
    // Checked before registerClass, so a refused path leaves no empty class behind.
    // "game.Config.VERSION" yields class "game.Config" and member "VERSION".
    if (dot == std::string_view::npos || !wellFormed(path)) return nullptr;
    member = path.substr(dot + 1);
    return registerClass(path.substr(0, dot));
}
