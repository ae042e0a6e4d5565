#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "runtime/value/Value.h"

// One layer record per partner, and the look and upgrade requests (message
// 1201). A record is the array the server sent, [record id, partner serverId,
// layer 1-5, step], kept by the partner's serverId; a later record for the
// same partner replaces the earlier, and a successful upgrade writes the new
// layer and step into the stored array, so every holder sees them.
//
// init runs at each login; the model does not join the start-up barrier and
// dispatches nothing. A request for a partner without a record sends
// nothing and calls back at once with a refusal.
class MateLayerData {
public:
    static constexpr int MSG_FAIL = 192;
    static constexpr int MSG_SUCCESS = 193;

    static inline std::unordered_map<int, rt::Value> mateLayerDataByMateId;

    static void init();
    static void lookMateLayer(int id, std::function<void(const rt::Value&)> callBack);
    // Calls back with message 193 and true, or message 192 and false.
    static void upgradeMateLayer(int serverId, std::function<void(const std::string&, bool)> callBack);
    // The record of a partner; undefined when it has none.
    static rt::Value getRecord(int serverId);

    static void reset() { mateLayerDataByMateId.clear(); }

private:
    static void onInit(const rt::Value& payload);
};
