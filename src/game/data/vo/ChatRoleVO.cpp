/*
 * Returns a chat partner's record at once and completes it later, when the one-shot wait hears the
 * role summary.
 */
#include "game/data/vo/ChatRoleVO.h"

#include <string>
#include <utility>

#include "game/server/ReplyWait.h"
#include "game/server/pack/AttrPack.h"

std::shared_ptr<ChatRoleVO> ChatRoleVO::serverDataToVO(
    int uid, int isLook, std::function<void(std::shared_ptr<ChatRoleVO>)> callBack) {
    auto vo = std::make_shared<ChatRoleVO>();
    vo->uid = uid;
    vo->isLook = isLook;
    // The wait is registered before the request is sent, so even an immediate reply is heard. The
    // lambda shares ownership, keeping the record alive until then.
    ReplyWait::once(AttrPack::roleFromUidEvent(uid),
                    [self = vo, callBack = std::move(callBack)](const rt::Value& reply) {
                        // A name-keyed answer of "not found" carries null;
                        // a uid-keyed wait only ever hears a summary.
                        auto role = BaseRoleVO::serverDataToVO(reply);
                        if (!role) return;
                        self->baseRole = std::move(role);
                        if (callBack) callBack(self);
                    });
    AttrPack::selectBaseRoleFromUid(uid);
    return vo;
}
