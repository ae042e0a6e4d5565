#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/value/Value.h"

// The levels of the player's four meridians (school, foot, hidden weapon,
// inner power): each a main level, the layer being opened from 1, and a
// minor level, the points of that layer open, 0 to 9. The top is main 7,
// minor 9 (main 8, minor 0 is the same state). The server decides every
// step; the model only stores what it reports and predicts nothing.
//
// The levels outlive a login: init re-arms the first full message (1002/0),
// which reports "AcuData" to the start-up data barrier, and leaves the
// levels until it comes.
class AcuData {
public:
    static constexpr std::string_view GANG_UPDATE = "data_acu_gang_update";
    static constexpr std::string_view FOOT_UPDATE = "data_acu_foot_update";
    static constexpr std::string_view HIDE_UPDATE = "data_acu_hide_update";
    static constexpr std::string_view MAGIC_UPDATE = "data_acu_magic_update";
    static constexpr int TOP_MAIN_LV = 7;
    static constexpr int TOP_MINOR_LV = 9;

    static inline int gangMainLv = 0;
    static inline int gangMinorLv = 0;
    static inline int footMainLv = 0;
    static inline int footMinorLv = 0;
    static inline int hideMainLv = 0;
    static inline int hideMinorLv = 0;
    static inline int magicMainLv = 0;
    static inline int magicMinorLv = 0;

    static void init();
    static void gangUp();
    static void footLvUp();
    static void hideLvUp();
    static void magicLvUp();
    // Why a step on the meridian of table kind type at these levels cannot be
    // taken, or none. A layer without a row has no further step.
    static std::optional<std::string> getRushAcuInfo(int type, int maxlv, int minlv);
    // The player level the layer's points need; -1 when the layer has no row
    // (no further step exists).
    static int getLimitLv(int type, int maxlv);

private:
    static void onUpdateAll(const rt::Value& levels);
    static void onMeridian(int type, const rt::Value& levels);

    static inline bool isInit = false;
};
