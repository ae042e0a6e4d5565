#pragma once

#include <memory>

#include "game/data/vo/MailVO.h"
#include "game/view/ui/base/RecordTile.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

// One letter of the mailbox list: frame 1 unread, 2 read and open in the
// reading view, 3 read; the title over the sender ("系统" for a system
// letter). The sender's texts are escaped before they go into the markup.
class MailTile : public RecordTile<MailVO> {
public:
    static constexpr int MSG_SENDER = 850, MSG_SYSTEM = 18;

    // The id of the letter open in the reading view, 0 when none.
    static inline int selectId = 0;

    MailTile() : RecordTile({.stopped = true}) {}

    void update(const rt::Value& item) override;
    void clear() override;

    void selectTile();

    const std::shared_ptr<MailVO>& letter() const { return vo_; }
};
