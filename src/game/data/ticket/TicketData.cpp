/*
 * Keeps the lottery data in three static arrays and turns server messages into screen events and
 * timed phase changes. Nothing is heard until init has registered the handlers. Once heads-up data
 * is held, each state refresh starts a chain: updateData schedules ticketStart1, which schedules
 * OpenTicketTime, which schedules TicketTime24, whose call to TicketPack::updateData asks for the
 * next state. The first heads-up message enters that chain at a point worked out from its own
 * times.
 */
#include "game/data/ticket/TicketData.h"

#include <cmath>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/util/TimeUtils.h"
#include "game/server/pack/TicketPack.h"

namespace {

// Positions of the lottery state and of the heads-up data.
constexpr int PHASE = 1, CYCLE_LEN = 8, NUMBER_LEN = 10, DRAW_LEN = 11;
constexpr int HUD_MIN = 6;

// The removals in schedule and rightFrameUpdate build the listener again from the function, so
// they rely on rt::listener giving a matching value for the same function.
void listen(int type, void (*fn)(const rt::Value&)) {
    EventManager::addEventListener(TicketPack::eventOf(type), rt::listener(fn));
}

// A length of the state, NaN when the state does not hold it.
double stateSeconds(int position) {
    const rt::Value& v = TicketData::openArrData[position];
    return v.isNumber() ? v.toNumber() : NAN;
}

double hud(int position) {
    const rt::Value& v = TicketData::rightArr[position];
    return v.isNumber() ? v.toNumber() : NAN;
}

}  // namespace

// rightArr starts empty, which keeps updateData from starting timers or notices until a heads-up
// message has filled it.
void TicketData::init() {
    isShowArr = rt::Value::array();
    openArrData = rt::Value::array();
    rightArr = rt::Value::array();
    listen(TicketPack::IS_SHOW, &TicketData::isShow);
    listen(TicketPack::GET_TICKET, &TicketData::getTicket);
    listen(TicketPack::OPEN_TICKET, &TicketData::openTicket);
    listen(TicketPack::OPEN, &TicketData::open);
    listen(TicketPack::UPDATE_DATA, &TicketData::updateData);
    listen(TicketPack::RIGHT_FRAME, &TicketData::rightFrameUpdate);
}

void TicketData::schedule(void (*fn)(), double atMs) {
    // The removal comes before the finiteness test, so a NaN time still cancels the earlier entry.
    TimeManager::remove(rt::listener(fn));
    if (std::isfinite(atMs)) TimeManager::add(rt::listener(fn), atMs);
}

bool TicketData::hasState() {
    return openArrData.isArray() && openArrData.size() > 0;
}

void TicketData::setPhase(int phase) {
    if (!hasState()) return;
    openArrData.set(PHASE, phase);
    EventManager::dispatchEvent(UPDATE_DATA, true);
}

void TicketData::notices(int get, int open) {
    EventManager::dispatchEvent(GET_TICKET_RIGHTFRAME, get);
    EventManager::dispatchEvent(OPEN_TICKET_RIGHTFRAME, open);
}

void TicketData::isShow(const rt::Value& arr) {
    // Stored before the event goes out, because the window reads isShowArr rather than the event's
    // value.
    isShowArr = arr;
    EventManager::dispatchEvent(SHOW_QIUZI, true);
}

void TicketData::open(const rt::Value& arr) {
    openArrData = arr.isArray() ? arr : rt::Value::array();
    EventManager::dispatchEvent(SHOW_TICKET, true);
}

void TicketData::getTicket(const rt::Value& arr) {
    EventManager::dispatchEvent(GET_TICKET_MAKE, arr);
}

void TicketData::openTicket(const rt::Value& arr) {
    EventManager::dispatchEvent(OPEN_TICKET_MAKE, arr);
}

void TicketData::rightFrameUpdate(const rt::Value& arr) {
    // The first push of a login only; init listens again at the next.
    EventManager::removeEventListener(TicketPack::eventOf(TicketPack::RIGHT_FRAME),
                                      rt::listener(&TicketData::rightFrameUpdate));
    rightArr = arr.isArray() ? arr : rt::Value::array();
    notices(rightArr[0].toInt(), rightArr[1].toInt());
    if (rightArr.size() < HUD_MIN) return;
    const double p2 = hud(2), p3 = hud(3), p4 = hud(4), p5 = hud(5), p6 = hud(6);
    // With p2 100, p3 30, p4 20 and p5 1000, d1 is 50 and ticketStart1 is set for 1050000 ms.
    const double d1 = p2 - p3 - p4;
    if (d1 >= 0) {
        schedule(&TicketData::ticketStart1, (p5 + d1) * 1000);
        return;
    }
    // With p2 40 instead, d1 is -10. A p6 of 60 then gives d2 30 and showrightOpenTicket at
    // 1030000 ms; a p6 of 100 gives d2 -10 and TicketTime24 at 1040000 ms. A NaN fails both
    // comparisons and ends in the last branch.
    const double d2 = p2 - p6 + p3 + p4;
    if (d2 > 0)
        schedule(&TicketData::showrightOpenTicket, (p5 + d2) * 1000);
    else
        schedule(&TicketData::TicketTime24, (p5 + p2) * 1000);
}

void TicketData::ticketStart1() {
    notices(0, 0);
    setPhase(2);
    schedule(&TicketData::OpenTicketTime, TimeUtils::getTime() + stateSeconds(DRAW_LEN) * 1000);
}

// The wait set here is what the two earlier waits leave of the cycle: for a cycle of 100 with 30
// for numbers and 20 for the draw, 50 seconds.
void TicketData::OpenTicketTime() {
    EventManager::dispatchEvent(OPEN_TICKET_RIGHTFRAME, 1);
    EventManager::dispatchEvent(GET_TICKET_RIGHTFRAME, 0);
    setPhase(3);
    schedule(&TicketData::TicketTime24,
             TimeUtils::getTime() +
                 (stateSeconds(CYCLE_LEN) - stateSeconds(NUMBER_LEN) - stateSeconds(DRAW_LEN)) * 1000);
}

// Takes its lengths from rightArr, since the lottery state may not have arrived yet; setPhase then
// does nothing.
void TicketData::showrightOpenTicket() {
    setPhase(3);
    EventManager::dispatchEvent(OPEN_TICKET_RIGHTFRAME, 1);
    EventManager::dispatchEvent(GET_TICKET_RIGHTFRAME, 0);
    schedule(&TicketData::TicketTime24, TimeUtils::getTime() + (hud(6) - hud(3) - hud(4)) * 1000);
}

void TicketData::TicketTime24() {
    // This method is public, so a direct call must also cancel the pending entry, or the refresh
    // would be asked for twice.
    TimeManager::remove(rt::listener(&TicketData::TicketTime24));
    EventManager::dispatchEvent(OPEN_TICKET_RIGHTFRAME, 0);
    TicketPack::updateData();
}

void TicketData::updateData(const rt::Value& arr) {
    openArrData = arr.isArray() ? arr : rt::Value::array();
    EventManager::dispatchEvent(UPDATE_DATA, true);
    removeTicketTime24();
    if (rightArr.size() < HUD_MIN) return;
    notices(1, 0);
    schedule(&TicketData::ticketStart1, TimeUtils::getTime() + stateSeconds(NUMBER_LEN) * 1000);
}

void TicketData::removeTicketTime24() {
    TimeManager::remove(rt::listener(&TicketData::TicketTime24));
}

void TicketData::removeOpenTicketTime() {
    TimeManager::remove(rt::listener(&TicketData::OpenTicketTime));
}

void TicketData::removeshowrightOpenTicket() {
    TimeManager::remove(rt::listener(&TicketData::showrightOpenTicket));
}
