/*
 * Fills the hash-marked places in an escort event's text with the event's own values. getTxt scans
 * from left to right and asks field for the name between two marks.
 */
#include "game/data/table/tableVO/EscortLandmineEventTableVO.h"

#include <optional>
#include <string_view>

namespace {

// An empty optional means no such field, which differs from a field whose text is empty: that one
// is replaced by nothing.
std::optional<std::string> field(const EscortLandmineEventTableVO& vo, std::string_view name) {
    const std::pair<std::string_view, int> ints[] = {
        {"eventId", vo.eventId},   {"icon", vo.icon},           {"lv", vo.lv},
        {"must", vo.must},         {"appearNum", vo.appearNum}, {"weight", vo.weight},
        {"typeId_1", vo.typeId_1}, {"id_1", vo.id_1},           {"num_1", vo.num_1},
        {"typeId_2", vo.typeId_2}, {"id_2", vo.id_2},           {"num_2", vo.num_2}};
    for (const auto& [key, value] : ints)
        if (key == name) return std::to_string(value);
    if (name == "name") return vo.name;
    if (name == "fightId") return vo.fightId.toString();
    return std::nullopt;
}

}  // namespace

// With num_1 at 5, "a#b#num_1#" gives "a#b5": b is no field, so its closing mark opens the next
// place. Inserted values are not scanned again.
std::string EscortLandmineEventTableVO::getTxt() const {
    std::string out;
    size_t pos = 0;
    while (true) {
        const size_t open = txt.find('#', pos);
        // Without the npos test, open + 1 would wrap to 0 and search from the start.
        const size_t close = open == std::string::npos ? std::string::npos : txt.find('#', open + 1);
        if (close == std::string::npos) break;
        out += txt.substr(pos, open - pos);
        if (auto value = field(*this, std::string_view(txt).substr(open + 1, close - open - 1))) {
            out += *value;
            pos = close + 1;
        } else {
            // Not a field: keep the first '#' and look again from the second.
            out += '#';
            pos = open + 1;
        }
    }
    // Adds the rest, including a mark that has no partner.
    return out + txt.substr(pos);
}
