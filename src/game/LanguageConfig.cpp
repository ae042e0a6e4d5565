/*
 * Finds message texts by id through a binary search over a constant table, whose order is checked
 * at compile time.
 */
#include "game/LanguageConfig.h"

#include <algorithm>

#include "engine/system/QvConfig.h"

namespace {

constexpr LanguageConfig::Message MESSAGES[] = {
#include "game/LanguageMessages.inc"
};

constexpr bool ascending() {
    for (size_t i = 1; i < std::size(MESSAGES); ++i)
        if (MESSAGES[i - 1].id >= MESSAGES[i].id) return false;
    return true;
}
// Lookups search by halves, so a line added out of order would hide texts.
static_assert(ascending(), "LanguageMessages.inc must list each id once, in ascending order");

const LanguageConfig::Message* entry(int id) {
    auto it = std::lower_bound(std::begin(MESSAGES), std::end(MESSAGES), id,
                               [](const LanguageConfig::Message& m, int key) { return m.id < key; });
    // The search stops at the first id not below the wanted one, so a gap lands on a neighbour:
    // with ids 5 and 9, asking for 7 reaches 9, and the equality test turns that into null.
    return it != std::end(MESSAGES) && it->id == id ? &*it : nullptr;
}

}  // namespace

std::optional<std::string_view> LanguageConfig::find(int id, int script) {
    const Message* m = entry(id);
    if (!m) return std::nullopt;
    return script == QvConfig::TRADITIONAL ? m->traditional : m->simplified;
}

std::string LanguageConfig::getMsg(int id) {
    // An unknown id and an entry with an empty text look the same to the caller here.
    return std::string(find(id, QvConfig::fonts).value_or(""));
}

bool LanguageConfig::hasMsg(int id) {
    return entry(id) != nullptr;
}

std::span<const LanguageConfig::Message> LanguageConfig::messages() {
    return MESSAGES;
}
