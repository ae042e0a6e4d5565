#pragma once

// One hit of a style: the frame it lands on, the fire shown on the struck
// role and how the hit moves it. dmg is the share of the sufferer's reported
// damage shown at this hit (the attribute divided by 100).
struct AtkPointXml {
    int frame = 0;
    int fireId = 0;
    int fireX = 0;
    int fireY = 0;
    double dmg = 0;
    // Not 0: the hit knocks the target into the air.
    int fly = 0;
    int byMoveX = 0;
    int byMoveY = 0;
    int dieMoveX = 0;
    int dieMoveY = 0;
};
