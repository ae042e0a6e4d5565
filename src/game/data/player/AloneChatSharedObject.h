#pragma once

#include <memory>
#include <string_view>

#include "runtime/value/Value.h"

// The player's private conversations on the device: one per-role entry of
// the local store under "alone_chat", an object from partner uid (as text)
// to [read flag, [sender uid, text], ...], the lines in arrival order. Names,
// levels and camps are not stored; a rebuilt line takes them from the
// partner's summary or the player's record of the day it is read.
//
// At each login the entry is read once the player's record and VIP level
// have come: every stored partner joins the chat model's partner list and
// its lines are rebuilt when its summary arrives. The store then reports
// "aloneChatSharedObject" to the start-up data barrier. A partner whose
// summary never comes (a deleted role, uid 0) would hold the login forever,
// so the read gives up after READ_TIME_OUT: such partners leave the list for
// this login and keep their stored lines.
class AloneChatSharedObject {
public:
    static constexpr std::string_view localKey = "alone_chat";
    static constexpr double READ_TIME_OUT = 10000;

    // The record, the same object the store holds; null until read.
    static inline rt::Value localData;
    // How many of the two awaited events have come.
    static inline int num = 0;

    static void init();
    static void writeDataToLocal(int targetUid, int sendUid, std::string_view desc);
    static void writeRemoveDataToLoacl(int targetUid);
    static void writeChangeState(int targetUid, int state);

private:
    static void onPlayerData(const rt::Value&);
    static void onVipData(const rt::Value&);
    static void awaited();
    static void readRecord();
    static void loadPartner(int uid, const rt::Value& entry);
    static void report();
    static const rt::Value& record();
};
