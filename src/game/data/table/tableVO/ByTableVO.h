#pragma once

#include <string>

// One passive skill. The list icons read name, icon and quality; the other
// columns are kept as the server sends them. Note getPractice comes before
// needTime here, the reverse of the martial skill row.
class ByTableVO {
public:
    static constexpr int ROW_SIZE = 17;

    int id = 0;
    std::string name;
    int icon = 0;
    std::string txt;
    int needLearn = 0;
    int quality = 0;
    int needRoomLv = 0;
    int needPractice = 0;
    int getPractice = 0;
    int needTime = 0;
    int condition_1 = 0;
    int symbol_1 = 0;
    int num_1 = 0;
    int condition_2 = 0;
    int symbol_2 = 0;
    int num_2 = 0;
    int random = 0;
};
