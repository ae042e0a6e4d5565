#pragma once

#include <memory>

#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// A friend's herb garden as the player visits it. The three may-flags read
// inverted from the wire: 0 there means the visitor may still help, steal or
// water.
class FriendHerbalGardenVO : public rt::Object {
public:
    static constexpr int SERVER_SIZE = 14;

    int uid = 0;
    int farm = 0;
    int farmStartTime = 0;
    bool isFarmHelp = false;
    bool isFarmSteal = false;
    bool isTreeHelp = false;
    int farmerQuality = 0;
    int farmerLv = 0;
    int farmerTime = 0;
    int currentTreeHelpNum = 0;
    int maxTreeHelpNum = 0;
    int gardenLv = 0;
    int stealNum = 0;
    int farmHelp = 0;

    // Null when the array is not 14 numbers.
    static std::shared_ptr<FriendHerbalGardenVO> serverDataToVO(
        const rt::Value& arr, std::shared_ptr<FriendHerbalGardenVO> vo = nullptr);
};
