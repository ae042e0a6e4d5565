#pragma once

#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/value/Value.h"

// The lottery's mirror: the NPC dialog's offer, the lottery state with its
// phase (numbers, draw, claiming) and the heads-up notices' data. The
// server decides everything; between its refreshes the model moves the
// phase on with four one-shot timers on the server clock and shows or hides
// the two notices.
class TicketData {
public:
    static constexpr EventName GET_TICKET_RIGHTFRAME = "get_ticket_rightframe";
    static constexpr EventName OPEN_TICKET_RIGHTFRAME = "open_ticket_rightframe";
    static constexpr EventName GET_TICKET_MAKE = "get_ticket_make";
    static constexpr EventName OPEN_TICKET_MAKE = "open_ticket_make";
    // The quiz NPC's window is to open (isShowArr holds its data).
    static constexpr EventName SHOW_QIUZI = "ticket_show_qiuzi";
    // The lottery window is to open (openArrData holds its data).
    static constexpr EventName SHOW_TICKET = "ticket_show_ticket";
    static constexpr EventName UPDATE_DATA = "update_data";
    static constexpr EventName UPDATE_DATA1 = UPDATE_DATA;
    static constexpr std::string_view TICKET_OPEN_KEY = "ticket_open_key";

    static inline rt::Value isShowArr = rt::Value::array();
    static inline rt::Value openArrData = rt::Value::array();
    static inline rt::Value rightArr = rt::Value::array();

    static void init();
    static void TicketTime24();
    static void removeTicketTime24();
    static void removeOpenTicketTime();
    static void removeshowrightOpenTicket();

private:
    static void isShow(const rt::Value& arr);
    static void open(const rt::Value& arr);
    static void updateData(const rt::Value& arr);
    static void rightFrameUpdate(const rt::Value& arr);
    static void getTicket(const rt::Value& arr);
    static void openTicket(const rt::Value& arr);
    static void ticketStart1();
    static void OpenTicketTime();
    static void showrightOpenTicket();
    // Schedules fn at atMs, replacing its pending entry; a time that is not
    // finite (the state lacks the lengths) schedules nothing.
    static void schedule(void (*fn)(), double atMs);
    static bool hasState();
    static void setPhase(int phase);
    static void notices(int get, int open);
};
