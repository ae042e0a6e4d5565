#pragma once

#include <string>

// One inner-power skill, as its list icon shows it.
class MagicTableVO {
public:
    static constexpr int ROW_SIZE = 5;

    int id = 0;
    std::string name;
    int icon = 0;
    // Held as the server sends it; nothing shows it.
    int txt = 0;
    int quality = 0;
};
