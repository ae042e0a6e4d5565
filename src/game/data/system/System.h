#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/value/Value.h"

// The client's clock and the few things that happen at fixed times of the
// game day (UTC+8): the day turnover notice at midnight, the vitality claims
// at noon and at 18 o'clock, and the travelling businessman's daily arrival
// and departure.
//
// The login calls init once the socket reaches the game server and the
// static tables are in, and goes on with the game-server login on OVER. The
// clock reply re-arms the three daily timers, so however often the player
// logs in each notice is sent once a day; the businessman's timers follow
// the first window of each login. Nothing stops the timers on logout: a
// notice sent without a connection is lost, as every request is.
//
// The businessman's hours and minutes are those of the game day, the day the
// timers count in, whatever the device's zone.
class System {
public:
    static constexpr EventName GET_SELLER_TIME = "system_get_seller_time";
    static constexpr EventName OVER = "system_over";

    // Whether the travelling businessman is in town now.
    static inline bool isShowBussinessMan = false;
    // His arrival and departure as hours of the game day with fraction
    // (hour + minute / 60), and as "9:05" texts for the chat line.
    static inline double beginTime = 0;
    static inline double endTime = 0;
    static inline std::string beginStr;
    static inline std::string endStr;

    // Asks the server's time and waits for the businessman's window.
    static void init();
    // On the window's event: whether he is in town now, and his daily timers.
    static void showBusiness(const rt::Value& b);
    // His arrival and departure texts, read from the window afresh; empty
    // texts while no window is known.
    static std::array<std::string, 2> getBusinessTime();
    // The daily arrival: the chat line, the stall shown, and tomorrow's.
    static void showBusinessMan();

    // Forgets the timers and every field; for tests, never called by the
    // client.
    static void reset();

private:
    static void onServerTime(const rt::Value& seconds);
    static void onPass24();
    static void onVit12();
    static void onVit18();
    static void hideBusinessMan();
    static void scheduleAt(void (*fun)(), double hour);
    static bool sellerWindow(double& arrival, double& departure);

    static inline bool dailyArmed_ = false;
    static inline bool vitArmed_ = false;
    static inline bool businessArmed_ = false;
};
