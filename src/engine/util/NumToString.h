#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Chinese numerals for levels and ranks, and byte counts for progress texts.
//
//     label->setText(NumToString::oneSmall(level) + LanguageConfig::getMsg(levelWord));
//     progress->setText(NumToString::bytesToString(loaded) + "/" + NumToString::bytesToString(total));
class NumToString {
public:
    // "零" to "拾" for 0 to 10; "" outside them.
    static std::string one(int i);
    // "零" to "十九" for 0 to 19; "" outside them.
    static std::string oneSmall(int i);
    // "1023b", "1.500kb", "100kb", "1.000mb".
    static std::string bytesToString(uint32_t n);

private:
    static constexpr std::string_view capital[11] = {"零", "壹", "贰", "叁", "肆", "伍",
                                                     "陆", "柒", "捌", "玖", "拾"};
    static constexpr std::string_view small[20] = {"零",   "一",   "二",   "三",   "四",   "五",   "六",
                                                   "七",   "八",   "九",   "十",   "十一", "十二", "十三",
                                                   "十四", "十五", "十六", "十七", "十八", "十九"};
};
