#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// The runtime's primitive conversions (ECMAScript ToNumber, ToInt32, ToUint32
// and Number::toString). Game arithmetic is written in these terms, so they
// must match the runtime exactly, including its odd corners (" 12 " is 12,
// "" is 0, -0 prints as "0").
double stringToNumber(std::string_view text);
int32_t numberToInt32(double value);
uint32_t numberToUint32(double value);
std::string numberToString(double value);
// Appends the text of numberToString to out without a temporary string.
void appendNumber(std::string& out, double value);

}  // namespace rt
