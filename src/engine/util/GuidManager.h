#pragma once

#include <string>

// Unique identifier texts (order ids of recharge requests and payments) and
// the persistent device identifier kept in the documents folder.
//
// Identifiers mix the wall-clock time with random digits from the system's
// entropy source, so an order id cannot be guessed from the game's seed.
class GuidManager {
public:
    // 8-4-4-4-12 lower-case hexadecimal digits, 36 characters; the last group
    // is the low eight hexadecimal digits of the time and four random ones.
    static std::string createGUID();
    // The time in base 36, "-", eleven random base-36 digits: 20 characters.
    static std::string createGUID20();
    // The identifier in <documents>/tovan/GUID, made and written there on
    // first use. A file that holds anything is used as it is and never
    // rewritten.
    static std::string getMyGuid();
};
