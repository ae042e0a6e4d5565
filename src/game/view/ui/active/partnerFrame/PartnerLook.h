#pragma once

#include <string>

#include "runtime/display/DisplayFwd.h"

class IconBitmap;
class MateRecruitTableVO;
class PartnerVO;
// The looks every partner screen draws the same way: a kind's name in its
// quality colour, "Lv." and the level before it, and the weapon-kind and
// tendency marks. Names are the server's texts, escaped before they go into
// markup; a kind missing from the catalogue draws nothing.
class PartnerLook {
public:
    static std::string qualityName(const MateRecruitTableVO* row);
    // "Lv." and the level in white, a blank, the name in its colour.
    static std::string levelAndName(int lv, const MateRecruitTableVO* row);
    // "weaponStyleMc" at the weapon kind's frame, "attrMc" at the tendency's.
    static void weaponAndTendency(rt::DisplayObjectContainer& skin, const MateRecruitTableVO* row);
    // The frame of a kind's tendency mark; 1 when it names none.
    static int tendencyFrame(const MateRecruitTableVO* row);
    // A candidate row of the pass-on and aid lists: name, "Lv.", strength,
    // the marks, whether it aids, and the portrait, asked for only when its
    // id differs from iconId, which then takes it.
    static void drawCandidate(rt::DisplayObjectContainer& tile, const PartnerVO& vo, IconBitmap& portrait,
                              int& iconId);
};
