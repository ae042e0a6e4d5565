// Templates and the values they insert, both from outside: a table's or
// script's text, and the player's name that the text refers to. Expansion
// always ends, never grows beyond what its references can insert, shows an
// inserted name as typed, and leaves text without marks alone.
//
// Input: the player's name, a NUL, the template, a NUL, a description text
// for the table-field and colour passes; missing parts are empty.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/DataIdTo.h"
#include "game/data/DecodeString.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/ITableRow.h"

namespace {

std::string_view nextPart(std::string_view& input) {
    const size_t end = input.find('\0');
    const std::string_view part = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    return part;
}

// A row whose text field holds outside text too.
class FuzzRow : public ITableRow {
public:
    std::string text;
    rt::Value field(std::string_view name) const override {
        if (name == "num") return 50;
        if (name == "rate") return 0.125;
        if (name == "text") return text;
        if (name == "list") return rt::Value::array({1, "#num#", 3});
        return {};
    }
};

size_t count(std::string_view text, char c) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), c));
}

void check(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string name(nextPart(input));
    const std::string_view templ = nextPart(input);
    const std::string_view description = nextPart(input);

    PlayerData::setName(name);
    PlayerData::setGangId(static_cast<int>(name.size() % 8));
    PlayerData::setBlock(0.1 * static_cast<double>(size % 7));

    // Each pair of ampersands inserts at most one value; choices only shrink.
    const size_t longestValue = std::max<size_t>(name.size(), 32);
    const std::string decoded = DecodeString::decode(templ);
    check(decoded.size() <= templ.size() + (count(templ, '&') / 2) * longestValue);
    if (templ.find_first_of("&|") == std::string_view::npos) check(decoded == templ);

    check(DecodeString::decode("[&100&]") == "[" + name + "]");
    check(DecodeString::decode("{&101&|0,;1,;2,;3,;4,;5,;6,;7,}&100&") == name);

    FuzzRow row;
    row.text = name;
    const std::string filled = DecodeString::replaceField(&row, templ);
    check(filled.size() <= templ.size() + (count(templ, '#') / 2) * longestValue);
    check(DecodeString::replaceField(nullptr, templ) == templ);
    check(DecodeString::replaceField(&row, "#text#") == name);

    const std::string coloured = DecodeString::replaceColor(description);
    if (description.find("<br>") == std::string_view::npos) check(coloured == description);
    DecodeString::replaceColor(DecodeString::replaceField(&row, DecodeString::decode(description)));
    return 0;
}
