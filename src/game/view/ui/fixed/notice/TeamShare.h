#pragma once

#include <memory>

#include "runtime/value/Value.h"

class NoticeBtn;

// The shares team mates left the player ("asset.ui.fixed.team.ShareBtn",
// from the share popup's own movie "friendshare"): raised while some share
// carries experience, it leads to the share popup.
class TeamShare {
public:
    static void init();

    static inline std::shared_ptr<NoticeBtn> btn;

private:
    static void check(const rt::Value& = rt::Value());
    static void onClick(const rt::Value&);
};
