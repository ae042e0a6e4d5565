#pragma once

#include <charconv>
#include <string_view>

// The number of a list's tile clip from its name, "tile_" + n. A name that
// is not a tile's gives -1, so a tap on anything else is ignored.
struct PromoteTileId {
    static constexpr std::string_view PREFIX = "tile_";

    static int of(std::string_view name) {
        const size_t at = name.find(PREFIX);
        if (at == std::string_view::npos) return -1;
        const char* first = name.data() + at + PREFIX.size();
        const char* last = name.data() + name.size();
        int id = -1;
        auto [end, error] = std::from_chars(first, last, id);
        if (error != std::errc() || end != last || id < 0) return -1;
        return id;
    }
};
