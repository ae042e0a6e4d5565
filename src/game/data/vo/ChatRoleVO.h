#pragma once

#include <functional>
#include <memory>

#include "game/data/vo/BaseRoleVO.h"
#include "runtime/value/Object.h"

// A private-chat partner: the partner's public summary, which is asked for
// when the record is made and arrives later, and whether the player has read
// the partner's lines (0 unread, 1 read).
class ChatRoleVO : public rt::Object {
public:
    int uid = 0;
    std::shared_ptr<BaseRoleVO> baseRole;
    int isLook = 0;

    // The record at once, without its summary; callBack gets it when the
    // summary has come. A summary that never comes never calls back.
    static std::shared_ptr<ChatRoleVO> serverDataToVO(
        int uid, int isLook, std::function<void(std::shared_ptr<ChatRoleVO>)> callBack = nullptr);
};
