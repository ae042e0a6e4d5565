#pragma once

#include <array>
#include <map>
#include <string_view>

// Fixed numbers of fights: where each seat stands, which buff attributes
// play specially, and the buff tiers whose icons replace one another.
class FightConfig {
public:
    struct Site {
        int x;
        int y;
    };
    using SiteTable = std::array<Site, 10>;

    static constexpr int ROLE_MAX = 9;
    static constexpr int GIDDY = 44;
    static constexpr int NO_SKILL = 50;

    // Offsets from the centre of the fight view; slot 0 is no seat. Three
    // lines from the top down, the first seat of a line nearest the centre,
    // each lower line shifted 40 pixels outward; team b mirrors team a.
    static constexpr SiteTable ROLE_SITE_A = {{{0, 0},
                                               {-97, 45},
                                               {-206, 45},
                                               {-315, 45},
                                               {-137, 136},
                                               {-246, 136},
                                               {-355, 136},
                                               {-177, 227},
                                               {-286, 227},
                                               {-395, 227}}};
    static constexpr SiteTable ROLE_SITE_B = {{{0, 0},
                                               {97, 45},
                                               {206, 45},
                                               {315, 45},
                                               {137, 136},
                                               {246, 136},
                                               {355, 136},
                                               {177, 227},
                                               {286, 227},
                                               {395, 227}}};

    static constexpr std::array<int, 5> PERSIST_EFFECT_BUFF = {44, 49, 50, 51, 52};
    static constexpr std::array<int, 2> SPECIAL_EFFECT_BUFF = {44, 50};
    static constexpr std::array<int, 3> NEED_FLY_HP_BUFF = {7, 47, 48};
    static constexpr std::array<int, 1> NEED_FLY_MP_BUFF = {15};
    static constexpr int ADD_MAX_BUFF = 8;
    static constexpr std::array<int, 6> SELF_TEAM_BUFF_ID = {260911, 260912, 260913, 260421, 260422, 260423};

    // A buff id to the buff of its lower tier, whose icon gives way to it.
    static const std::map<int, int>& buffTableId();

    // ROLE_SITE_A for "a", ROLE_SITE_B for any other team.
    static const SiteTable& getSiteConfig(std::string_view team) {
        return team == "a" ? ROLE_SITE_A : ROLE_SITE_B;
    }
    // 1 the front (nearest the other team), 3 the back.
    static int getRow(int seat) {
        if (seat == 1 || seat == 4 || seat == 7) return 1;
        if (seat == 2 || seat == 5 || seat == 8) return 2;
        return 3;
    }
    template <size_t N>
    static bool has(const std::array<int, N>& list, int value) {
        for (int v : list) {
            if (v == value) return true;
        }
        return false;
    }
};
