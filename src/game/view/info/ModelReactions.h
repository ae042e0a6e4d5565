#pragma once

#include "runtime/value/Value.h"

// What the screens do when a model asks for something to be shown: the busy
// indicator, the closing of the full-screen frame, the prize effect of a
// scripted choice, the role's halt, the guild war's heads-up display on the
// way home, the system notice, the end of a duel's fight, and the quiz,
// lottery and escort windows, and the screens' prices from the server's
// price table. The models raise these events where they used
// to call the screen, and the hub runs the reaction at once, so the order of
// effects is the order of the model's calls. It also runs the init of the
// model that lives beside its screen (the sound settings) at its place in
// the login's order of models.
//
//     ModelReactions::init();   // by ViewManager::init, before any login
//
// The listeners stay for the whole run; init is idempotent.
class ModelReactions {
public:
    static void init();
    // The listeners off; for tests.
    static void reset();

private:
    static void onInitViewModels(const rt::Value& payload);
    static void onBusyShow(const rt::Value& alpha);
    static void onBusyHide(const rt::Value& payload);
    static void onBusyText(const rt::Value& text);
    static void onCloseFrame(const rt::Value& payload);
    static void onChosenPrize(const rt::Value& prizes);
    static void onStopRole(const rt::Value& payload);
    static void onOutFromLeagueWar(const rt::Value& payload);
    static void onSystemNotice(const rt::Value& text);
    static void onDuelFightAutoOver(const rt::Value& result);
    static void onDuelFightClose(const rt::Value& payload);
    static void onQiuziShow(const rt::Value& payload);
    static void onTicketShow(const rt::Value& payload);
    static void onEscortShow(const rt::Value& payload);
    static void onPriceTable(const rt::Value& payload);

    static void listen(bool on);
};
