#pragma once

// One intimacy level and the intimacy it stands for.
class FriendPointTableVO {
public:
    int lv = 0;
    int point = 0;
};
