#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/value/Value.h"

// One entry of a shrine log, [userId, rmb, time], and the names and icons of
// the three grades of each kind of offering (grade 0 to 2 is the offer's
// place in its price order).
class PrayLogVO {
public:
    int userId = 0;
    // The ingots paid, which tell the grade.
    int rmb = 0;
    // Server seconds.
    int time = 0;

    // Null for a value that is not three numbers.
    static std::shared_ptr<PrayLogVO> serverDataToVO(const rt::Value& arr);

    // Empty for a kind other than 1 (pray) and 2 (incense) or a grade
    // outside 0 to 2.
    static std::string getTypeByTypeName(int kind, int grade);
    // 0 for the same.
    static int32_t getTypeByTypeIcon(int kind, int grade);
};
