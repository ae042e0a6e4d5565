#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/data/vo/PrizeVO.h"
#include "runtime/value/Value.h"

// A prize cell of a static table: prizes separated by ";", each
// "module,id,number,rate,sect", or "module,id,number" where the table gives
// no rate and sect (rate 10000, every sect). An entry that is not numbers in
// that form is left out.
class PrizeText {
public:
    using Prizes = std::vector<std::shared_ptr<PrizeVO>>;

    static Prizes parse(std::string_view text);
    // A table's prize column, read where it lies (TableRows::textView).
    static Prizes parseColumn(const rt::Value& cell);
};
