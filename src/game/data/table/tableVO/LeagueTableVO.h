#pragma once

#include <array>
#include <vector>

// One guild level: the buildings it opens and how high they may rise, the
// experience that fills the level, the member cap and the price and length
// of an avoid-war protection.
class LeagueTableVO {
public:
    // [building type, highest level at this guild level, automatic flag].
    using Triple = std::array<int, 3>;

    int lv = 0;
    std::vector<Triple> buildOpen;
    int exp = 0;
    int member = 0;
    std::vector<Triple> guardOpen;
    int avoidCost = 0;
    // Seconds.
    double avoidTime = 0;
};
