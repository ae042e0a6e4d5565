#pragma once

// One recipe: the drug item made, the herbs one piece costs, the drug's
// grade and the recipe item whose use teaches it. isShow is the pharmacy
// window's own mark of a learned drug in its list.
class MakeDrugTableVO {
public:
    int itemId = 0;
    int needDrug = 0;
    int lv = 0;
    int open = 0;
    bool isShow = false;
};
