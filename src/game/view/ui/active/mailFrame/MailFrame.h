#pragma once

#include <memory>

#include "engine/event/EventName.h"
#include "game/data/player/MailData.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class DragList;
class TouchList;
// The mailbox list: the letters of the current tab. A tapped letter is
// announced for the reading view and, when it was unread, marked read here
// and on the server (the mail notice hears of it).
class MailFrame : public rt::Object {
public:
    static constexpr EventName SHOW_RECV_INFO = "letter_show_recv_info";

    explicit MailFrame(std::shared_ptr<rt::DisplayObjectContainer> skin);
    ~MailFrame() override;

    void update(const MailData::Letters& letters);
    void show();
    void hide();

    const std::shared_ptr<TouchList>& list() const { return list_; }

private:
    void onClick(const rt::Value& target);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<DragList> drag_;
    MailData::Letters shown_;
};
