#pragma once

#include <string_view>

#include "runtime/value/Value.h"

// The five base attributes as the tables and the server records name them:
// life, outer and inner attack, outer and inner defence. A record that holds
// or adds them (a piece, a strengthen or wash level, a partner's training or
// layer step) derives from this, so each reads them by these names.
struct BaseAttrs {
    int maxHp = 0;
    int normalAtt = 0;
    int magicAtt = 0;
    int normalDef = 0;
    int magicDef = 0;

    // The attribute named f; undefined for any other name, so a row's own
    // field() ends with it once its other columns are asked.
    rt::Value attrField(std::string_view f) const {
        if (f == "maxHp") return maxHp;
        if (f == "normalAtt") return normalAtt;
        if (f == "magicAtt") return magicAtt;
        if (f == "normalDef") return normalDef;
        if (f == "magicDef") return magicDef;
        return {};
    }
};
