#pragma once

// One weapon recipe: the drawing item and the weapon it makes. So far the
// column the item tooltip reads; the table's reader comes with the smithy.
// stand-in: subsystem 11 (equipment and smithy)
class EquMakeTableVO {
public:
    int id = 0;
    // The equipment table id of the weapon made.
    int equipId_2 = 0;
};
