#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// The public summary of any role: the player, a friend, a guild member, a
// rival, the owner of a region. Models keep one object per role and refill it
// from each new summary, so screens holding it see the new values, and
// `oldVipLv` tells a screen that the role's VIP level has just risen.
//
//     auto role = BaseRoleVO::serverDataToVO(reply[1]);
//     if (!role) return;  // not a summary: the message is dropped
//     BaseRoleVO::serverDataToVO(nextReply[1], role);  // same object, refilled
class BaseRoleVO : public rt::Object {
public:
    // The server sends 27 elements; the last, the team mate's name, may be
    // missing when there is none.
    static constexpr size_t SERVER_SIZE = 27;
    static constexpr size_t SERVER_MIN_SIZE = 26;

    int uid = 0;
    std::string name;
    // The role's free text.
    std::string txt;
    int sex = 0;
    // Sect, 1 to 6.
    int gangId = 0;
    int lv = 0;
    // Appearance: portraits and head icons are chosen by it.
    int styleId = 0;
    // 1 or 2.
    int camp = 0;
    int weaponStyle = 0;
    // Overall fighting strength.
    int strength = 0;
    // Killing intent.
    int rank = 0;
    // Place in the ranking.
    int teamRank = 0;
    int teamNum = 0;
    int teamNumMax = 0;
    int teamLv = 0;
    // Strength of the role's fighting party.
    int teamStrength = 0;
    // 0 for none.
    int vip = 0;
    // Experience in the current level.
    int exp = 0;
    // 1 to 10.
    int realm = 0;
    int guildId = 0;
    // Empty when none.
    std::string guildName;
    // Cultivation.
    int practice = 0;
    // Chivalry.
    int ge = 0;
    // World-map coordinates of the role's home region.
    int regX = 0;
    int regY = 0;
    // Last log-out in seconds on the server clock; 0 while online.
    int lastLeaveTime = 0;
    // Empty when the role has no team mate.
    std::string teamerName;
    // The `vip` held before the latest fill.
    int oldVipLv = 0;

    // Whether arr has the summary's form: an array of at least SERVER_MIN_SIZE
    // elements. Readers of forms that contain a summary test it first, so
    // that nothing is filled from a message that is then dropped.
    static bool isServerForm(const rt::Value& arr);

    // Fills vo, or a new object when vo is null, from the summary's form and
    // returns it. A value that is not a summary fills nothing and gives null.
    static std::shared_ptr<BaseRoleVO> serverDataToVO(const rt::Value& arr,
                                                      std::shared_ptr<BaseRoleVO> vo = nullptr);
};
