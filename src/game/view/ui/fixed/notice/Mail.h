#pragma once

#include <memory>

#include "runtime/value/Value.h"

class NoticeBtn;

// Letters: raised when the mailbox announces something new or while a
// letter still holds attachments; lowered only once no letter is unread and
// none holds attachments, so opening the mailbox from it leaves it up while
// anything waits.
class Mail {
public:
    static void init();

    static inline std::shared_ptr<NoticeBtn> btn;

private:
    static void onRecvRight(const rt::Value& recv);
    static void lowerIfRead(const rt::Value& = rt::Value());
    static void onClick(const rt::Value&);
};
