#pragma once

// One row of the level table "attr_table": the experience that finishes a
// level.
class AttrTableVO {
public:
    int lv = 0;
    int exp = 0;
};
