#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "devserver/BuildingQueues.h"
#include "devserver/Scenario.h"
#include "runtime/value/Value.h"

namespace devserver {

// The player as the scripted server remembers him: his attribute record
// (silver, ingots, experience, vitality and the rest, as message 1005 type 1
// carries it), his bag stacks by table id, and marks a scenario keeps of its
// own (how far the main task has come, a building's level). Rules change it
// and the server pushes what changed with the messages a real server sends,
// so a toast and the counter it speaks of agree.
//
// A sheet belongs to one connection until a rule names its owner (the role
// chosen on login); from then on the connection shares that owner's sheet,
// which lives as long as the server does, so a second login finds the
// progress of the first.
//
// The record, the bag list and a stack's count that a reply sends are the
// sheet's from then on; only the rule that names the owner (the login) is
// answered from the sheet where it already holds them, so a login's record,
// sent again, carries what was earned since.
class Sheet {
public:
    // The record's fields in wire order, named as the client reads them.
    static const std::vector<std::string_view>& recordFields();
    static std::optional<size_t> recordIndex(std::string_view field);

    static constexpr uint16_t ATTR = 1005;
    static constexpr uint16_t ATTR_RECORD = 1;
    static constexpr uint16_t ITEM = 1007;
    static constexpr uint16_t ITEM_LIST = 1;
    static constexpr uint16_t ITEM_STACK = 5;
    static constexpr std::string_view NORMAL = "normal";

    // Whose sheet this is: the request's element that named the owner (a
    // role id), read back as "owner".
    void setOwner(rt::Value owner) { owner_ = std::move(owner); }

    // A record field's value, the owner, a mark, or 0 for a name never set.
    rt::Value value(std::string_view name) const;
    bool holds(const Scenario::Condition& when) const;

    static constexpr uint16_t REG = 1020;
    static constexpr uint16_t REG_ONE = 2;
    static constexpr uint16_t REG_OWN = 3;
    static constexpr uint16_t QUEUE = 1031;
    static constexpr uint16_t QUEUE_STATE = 1;

    // The frames that tell the client what a change did: the building
    // queues and the home region go ahead of the rule's reply (a building
    // popup reads the queues when the answer comes), the record (once if any
    // of its fields moved) and one stack message per stack that moved
    // follow it.
    struct Pushes {
        std::vector<Scenario::Frame> ahead;
        std::vector<Scenario::Frame> after;
    };
    // Applies a rule's change; `request` is the request's payload (the
    // queue a finish names).
    Pushes apply(const Scenario::SheetChange& change, std::span<const uint8_t> request = {});
    // The building queues as the sheet holds them, once it does: what a
    // login of an owner seen before is told, since the state sent on
    // connecting knew nothing of its upgrades.
    std::optional<Scenario::Frame> queues() const;
    // The home region when an upgrade's time has run out since it was last
    // told, to push then.
    std::optional<Scenario::Frame> due();

    // The seconds the client holds for the server's clock: as a rule last
    // set it, run on with the server's loop ("clock" reads it whole).
    double clock() const;
    // A sheet that becomes the connection's takes the clock the connection
    // was told.
    void takeClock(const Sheet& from);

    // The frame as this sheet sends it. When resuming (the reply of the rule
    // that named the owner) a record or bag list the sheet already holds is
    // rewritten from it; otherwise the sheet takes what the frame says.
    Scenario::Frame speak(const Scenario::Frame& frame, bool resuming);

    // The frame with its placeholders filled: {"request": true} by the
    // request's JSON payload, {"sheet": "name"} by the sheet's value.
    Scenario::Frame fill(const Scenario::Frame& frame, std::span<const uint8_t> request) const;

    // The count of a stack by table id and state ("normal", "temporary").
    int stack(int tableId, std::string_view state = NORMAL) const;

private:
    using StackKey = std::pair<int, std::string>;
    rt::Value filled(const rt::Value& v, const rt::Value& request, int depth) const;
    static StackKey keyOf(const rt::Value& stack);
    Scenario::Frame recordFrame() const;
    Scenario::Frame stackFrame(int tableId) const;
    Scenario::Frame bagList(const rt::Value& list, bool resuming);

    // The record and the stacks a change moves, as their pushes.
    std::vector<Scenario::Frame> count(const Scenario::SheetChange& change);
    Scenario::Frame regionFrame(uint16_t type);
    Scenario::Frame queueFrame() const;

    rt::Value owner_{0};
    BuildingQueues buildings_;
    // The clock: clockAt_ seconds when the loop read setAt_ milliseconds.
    std::optional<double> clockAt_;
    double setAt_ = 0;
    rt::Value record_;  // undefined until the first record is sent
    std::map<StackKey, int, std::less<>> stacks_;
    bool bagKnown_ = false;
    std::map<std::string, rt::Value, std::less<>> marks_;
};

}  // namespace devserver
