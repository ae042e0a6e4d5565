/*
 * Runs two notices that work alike: follow turns a number into a raised or lowered button, and go
 * answers a tap on either. init creates both buttons before it listens, because onGet and onOpen
 * dereference them, then replays the numbers kept in TicketData::rightArr through the same
 * handlers.
 */
#include "game/view/ui/fixed/notice/Ticket.h"

#include "engine/event/EventManager.h"
#include "game/data/ticket/TicketData.h"
#include "game/view/ui/fixed/notice/ActivityTeleport.h"
#include "game/view/ui/fixed/notice/NoticeBtn.h"

namespace {

// The manager ignores a repeated add, so every announcement that is not 0
// raises the notice again.
void follow(NoticeBtn& btn, const rt::Value& n) {
    if (n.toInt() != 0) {
        btn.forget();
        btn.raise();
    } else {
        btn.lower();
    }
}

void go(NoticeBtn& btn) {
    btn.lower();
    ActivityTeleport::open(true);
    NoticeBtn::closePanel();
}

}  // namespace

void Ticket::init() {
    getbtn = NoticeBtn::make("asset.ui.rightFrame.GetTicketBtn", rt::listener(&Ticket::onClickGet));
    openbtn = NoticeBtn::make("asset.ui.rightFrame.OpenTicketBtn", rt::listener(&Ticket::onClickOpen));
    EventManager::addEventListener(TicketData::GET_TICKET_RIGHTFRAME, rt::listener(&Ticket::onGet));
    EventManager::addEventListener(TicketData::OPEN_TICKET_RIGHTFRAME, rt::listener(&Ticket::onOpen));
    const rt::Value& arr = TicketData::rightArr;
    // Slot 0 feeds the first notice and slot 1 the second; a missing array or slot reads as 0, so
    // an array of one leaves the second notice down.
    onGet(arr.isArray() && arr.size() > 0 ? arr[0] : rt::Value(0));
    onOpen(arr.isArray() && arr.size() > 1 ? arr[1] : rt::Value(0));
}

void Ticket::onGet(const rt::Value& n) {
    follow(*getbtn, n);
}

void Ticket::onOpen(const rt::Value& n) {
    follow(*openbtn, n);
}

void Ticket::onClickGet(const rt::Value&) {
    go(*getbtn);
}

void Ticket::onClickOpen(const rt::Value&) {
    go(*openbtn);
}
