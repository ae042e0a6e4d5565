#pragma once

// One monthly card: its cost in yuan and its daily gold ingots.
class CornucopiaTableVO {
public:
    int id = 0;
    int cardCost = 0;
    int dayGet = 0;
};
