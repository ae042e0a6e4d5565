#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/table/ITableRow.h"

// One harvest house, a row of "mate_trait_type_table": the silver of one
// harvest there and the ingots that open it.
class TraitTypeTableVO : public ITableRow {
public:
    // House 1 to 5.
    int type = 0;
    // Not read; nor are icon and the weights.
    std::string name;
    int icon = 0;
    // Silver for one harvest.
    int price = 0;
    std::string typeWeight;
    std::string weight;
    // Ingots to open the house.
    int activation = 0;

    rt::Value field(std::string_view f) const override {
        if (f == "type") return type;
        if (f == "name") return name;
        if (f == "icon") return icon;
        if (f == "price") return price;
        if (f == "typeWeight") return typeWeight;
        if (f == "weight") return weight;
        if (f == "activation") return activation;
        return {};
    }
};
