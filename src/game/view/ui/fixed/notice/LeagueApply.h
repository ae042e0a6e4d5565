#pragma once

#include <memory>

#include "runtime/value/Value.h"

class NoticeBtn;

// Applications to join the player's guild, for a member whose position may
// take them in (power 3). It leads to the guild hall's list of applications.
class LeagueApply {
public:
    static void init();

    static inline std::shared_ptr<NoticeBtn> btn;

private:
    static void onRecvApply(const rt::Value& recv);
    static void onClick(const rt::Value&);
};
