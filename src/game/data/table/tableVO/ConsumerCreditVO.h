#pragma once

#include <string>

// One row of the server's price table: the row id selects the price or
// limit it sets, num is the value. txt and type are the server's labels and
// are kept but not used.
class ConsumerCreditVO {
public:
    int id = 0;
    std::string txt;
    int type = 0;
    double num = 0;
};
