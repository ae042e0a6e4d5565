#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/table/ITableRow.h"
#include "runtime/value/Value.h"

// One level of one style of a martial skill. The columns the client uses are
// fields; the others (damage shares, attributes, conditions) are read only by
// the style's description template, which names them between hash signs, so
// the row keeps its values and answers every column by its table name.
class StyleTableVO : public ITableRow {
public:
    static constexpr int ROW_SIZE = 32;

    int id = 0;
    int lv = 0;
    std::string name;
    int icon = 0;
    // Description template; see DecodeString::replaceField.
    std::string txt;
    // Formation cells struck, 1 to 9; a first value of -4 asks for the other
    // target drawing.
    std::vector<int> attTarget;
    int needLearn = 0;
    int buff_1 = 0;
    int buff_2 = 0;
    int buff_3 = 0;
    int cartoon = 0;

    // Null when the row is not of the table's form.
    static std::shared_ptr<StyleTableVO> fromRow(const rt::Value& row);

    rt::Value field(std::string_view name) const override;

private:
    rt::Value row_;
};
