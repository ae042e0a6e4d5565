#pragma once

#include <memory>

#include "runtime/value/Value.h"

class NoticeBtn;

// The lottery's two notices: tickets may be drawn ("GetTicketBtn") and the
// draw may be opened ("OpenTicketBtn"), each raised while the lottery's
// number for it is not 0. A tap lowers the tapped one and goes to the
// activity keeper behind the busy indicator.
class Ticket {
public:
    static void init();

    static inline std::shared_ptr<NoticeBtn> getbtn;
    static inline std::shared_ptr<NoticeBtn> openbtn;

private:
    static void onGet(const rt::Value& n);
    static void onOpen(const rt::Value& n);
    static void onClickGet(const rt::Value&);
    static void onClickOpen(const rt::Value&);
};
