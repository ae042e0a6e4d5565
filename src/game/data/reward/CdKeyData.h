#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/vo/PrizeVO.h"
#include "runtime/value/Value.h"

// Redeeming a gift code. The server judges the code and answers with a
// result code (0 paid, 1 to 7 the refusals) and, when paid, the prizes. The
// code itself is neither kept nor logged: it goes to the server and nowhere
// else.
class CdKeyData {
public:
    using Prizes = std::vector<std::shared_ptr<PrizeVO>>;
    // The longest code the entry takes, blanks included.
    static constexpr int MAX_CHARS = 20;

    // The code as typed, without its ordinary and ideographic (U+3000) blanks
    // wherever they stand.
    static std::string removeBlanks(std::string_view typed);
    // Sends the code; callBack gets the reply array.
    static void getGiftBag(std::string_view key, std::function<void(const rt::Value& reply)> callBack);
    // One prize per [module, id, number], in order; other entries are left
    // out.
    static Prizes getData(const rt::Value& dataInfo);
};
