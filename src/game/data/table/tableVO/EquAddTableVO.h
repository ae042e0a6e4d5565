#pragma once

// What one strengthening level adds to a piece of one quality and kind. So
// far the bonuses the item tooltip sums; the table's reader comes with the
// smithy.
// stand-in: subsystem 11 (equipment and smithy)
class EquAddTableVO {
public:
    int maxHp = 0;
    int normalAtt = 0;
    int magicAtt = 0;
    int normalDef = 0;
    int magicDef = 0;
};
