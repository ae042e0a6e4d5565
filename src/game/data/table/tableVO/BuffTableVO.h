#pragma once

// One row of the buff table "buff_table". So far the columns the buff drugs
// compare; the fights complete it with the rest of the row.
// stand-in: subsystem 8 (fights)
class BuffTableVO {
public:
    int id = 0;
    // 2 lasts a number of fights, 3 lasts until a time.
    int type = 0;
    // The amount of the bonus.
    int num = 0;
    // The attribute raised: a property id.
    int attr = 0;
};
