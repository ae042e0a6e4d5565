#pragma once

// One step of the realm: main level (layer) and minor level (lv, 1 to 3),
// the whole bonus the role holds at this step (not an increment over the step
// before), and what reaching it costs and needs.
class RealmTableVO {
public:
    static constexpr int ROW_SIZE = 9;

    int layer = 0;
    int lv = 0;
    int maxHp = 0;
    int normalAtt = 0;
    int magicAtt = 0;
    int normalDef = 0;
    int magicDef = 0;
    int needLearn = 0;
    int needLv = 0;
};
