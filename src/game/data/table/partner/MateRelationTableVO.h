#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/table/ITableRow.h"

// One fate, a row of "mate_relation_table": its title, the property it raises,
// the partner kind that completes it (0 for none) and, for a fate without a
// partner, its icon number.
class MateRelationTableVO : public ITableRow {
public:
    int relationId = 0;
    std::string relationName;
    // 8 life, 11 outer attack, 12 inner attack, 13 outer defence, 14 inner
    // defence.
    int attrId = 0;
    // The catalogue id that completes the fate; 0 for none.
    int mateId = 0;
    // Icon number of a fate without a partner.
    int attr = 0;
    std::string txt;

    rt::Value field(std::string_view f) const override {
        if (f == "relationId") return relationId;
        if (f == "relationName") return relationName;
        if (f == "attrId") return attrId;
        if (f == "mateId") return mateId;
        if (f == "attr") return attr;
        if (f == "txt") return txt;
        return {};
    }
};
