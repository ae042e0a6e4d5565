/*
 * Keeps classes by name in one map, filled a library at a time, and the factories for base classes
 * in another. A library is checked for symbols that would contain themselves before any of its
 * names is entered, so a rejected one leaves the table as it was. The check resolves names by the
 * same first-one-stays rule as the adding, and so judges the classes as they will stand
 * afterwards.
 */
#include "runtime/skin/SkinClassTable.h"

#include <set>
#include <vector>

namespace rt {

Result<int> SkinClassTable::add(SkinLibrary library) {
    std::map<std::string, const SkinSymbol*, std::less<>> added;
    for (const auto& s : library.symbols) {
        // Symbols whose name is already taken are left out, since they will be dropped. The raw
        // pointers stay good because the library owns the symbols until the check is over.
        if (!classes_.contains(s->className())) added.emplace(s->className(), s.get());
    }
    if (std::optional<std::string> cycle = findCycle(library, added)) return Result<int>::failure(*cycle);

    int taken = 0;
    auto take = [&](const std::string& name, Entry entry) {
        if (classes_.emplace(name, std::move(entry)).second) ++taken;
    };
    // Symbols go in first, then bitmaps, then sounds; if two kinds shared a name, the earlier kind
    // would keep it.
    for (auto& s : library.symbols) take(s->className(), Entry{s, nullptr, {}});
    for (auto& b : library.bitmaps) take(b->className(), Entry{nullptr, b, {}});
    for (auto& s : library.sounds) take(s.className, Entry{nullptr, nullptr, s.file});
    // A library that brings nothing new leaves the generation alone.
    if (taken > 0) ++generation_;
    return Result<int>::success(taken);
}

// Classes already taken contain no cycle among themselves, so a new cycle runs
// through a class of this library: a walk from each of them finds it.
std::optional<std::string> SkinClassTable::findCycle(
    const SkinLibrary& library, const std::map<std::string, const SkinSymbol*, std::less<>>& added) const {
    // A class already in the table hides one of the same name in this library. Bitmaps, sounds and
    // unknown names give null and end the walk there, as they hold no instances.
    auto symbolOf = [&](const std::string& name) -> const SkinSymbol* {
        if (auto it = classes_.find(name); it != classes_.end()) return it->second.symbol.get();
        auto it = added.find(name);
        return it == added.end() ? nullptr : it->second;
    };
    // One symbol on the current path; next is the index of the reference to follow next, so the
    // one being followed is next - 1.
    struct Step {
        const SkinSymbol* symbol;
        size_t next;
    };
    // Symbols whose references were all walked without meeting a cycle. Shared by every start, so
    // no symbol is expanded twice.
    std::set<const SkinSymbol*> finished;
    for (const auto& [name, start] : added) {
        if (finished.contains(start)) continue;
        std::vector<Step> path{{start, 0}};
        while (!path.empty()) {
            Step& step = path.back();
            const auto& refs = step.symbol->def().references;
            if (step.next == refs.size()) {
                finished.insert(step.symbol);
                path.pop_back();
                continue;
            }
            const auto& [refName, refLine] = refs[step.next++];
            const SkinSymbol* target = symbolOf(refName);
            if (!target || finished.contains(target)) continue;
            // A target still on the path closes a cycle: with the path A, B, C and C referring to
            // B, i is 1 and the message reads "B contains itself: B > C > B".
            for (size_t i = 0; i < path.size(); ++i) {
                if (path[i].symbol != target) continue;
                // Report the line of this library that closes the cycle, not one of another file.
                int line = refLine;
                std::string chain;
                // Runs from the end of the path back to i, putting each name in front. The last
                // assignment to line wins: the reference held by the earliest symbol on the cycle
                // that this library supplies.
                for (size_t j = path.size(); j-- > i;) {
                    const SkinSymbol* s = path[j].symbol;
                    if (auto it = added.find(s->className()); it != added.end() && it->second == s)
                        line = s->def().references[path[j].next - 1].second;
                    chain = s->className() + " > " + chain;
                }
                return library.source + ":" + std::to_string(line) + ": " + target->className() +
                       " contains itself: " + chain + target->className();
            }
            path.push_back({target, 0});
        }
    }
    return std::nullopt;
}

// The pointer goes straight into the map. Later adds do not move it, but clear() leaves it
// dangling.
const SkinClassTable::Entry* SkinClassTable::find(std::string_view name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : &it->second;
}

// Registered bases, and the record of missing ones, outlive this.
void SkinClassTable::clear() {
    classes_.clear();
    ++generation_;
}

bool SkinClassTable::registerBase(std::string name, SkinBaseFactory factory) {
    if (name.empty() || !factory) return false;
    return bases_.emplace(std::move(name), std::move(factory)).second;
}

const SkinBaseFactory* SkinClassTable::findBase(std::string_view name) const {
    auto it = bases_.find(name);
    return it == bases_.end() ? nullptr : &it->second;
}

std::vector<std::string> SkinClassTable::names() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : classes_) out.push_back(name);
    return out;
}

}  // namespace rt
