#pragma once

#include <memory>

#include "engine/ui/list/BaseUiTile.h"
#include "game/data/vo/MailVO.h"
#include "runtime/value/Value.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
}  // namespace rt

// One letter of the mailbox list: frame 1 unread, 2 read and open in the
// reading view, 3 read; the title over the sender ("系统" for a system
// letter). The sender's texts are escaped before they go into the markup.
class MailTile : public BaseUiTile {
public:
    static constexpr int MSG_SENDER = 850, MSG_SYSTEM = 18;

    // The id of the letter open in the reading view, 0 when none.
    static inline int selectId = 0;

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;
    rt::Value data() const override;

    void selectTile();

    const std::shared_ptr<MailVO>& letter() const { return letter_; }

private:
    std::shared_ptr<MailVO> letter_;
    std::shared_ptr<rt::MovieClip> row_;
};
