#pragma once

#include "runtime/display/DisplayFwd.h"

class BaseProgressBar;
class FriendRoleVO;
// The intimacy with a friend as the role panel and the gift popup draw it
// on their "intimateMc": the level, the intimacy over the next level's goal
// (the own level's at the top) and the bar at their ratio. Without a goal
// row, or with a goal of 0, the goal shows as 0 and the bar stays empty.
class FriendIntimacy {
public:
    static void draw(rt::DisplayObjectContainer& intimateMc, BaseProgressBar& bar, const FriendRoleVO& entry);
};
