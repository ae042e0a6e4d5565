#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

    // Applies a rule's change and returns the frames that tell the client
    // what changed: the record once if any of its fields moved, one stack
    // message per stack that did.
    std::vector<Scenario::Frame> apply(const Scenario::SheetChange& change);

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

    rt::Value owner_{0};
    rt::Value record_;  // undefined until the first record is sent
    std::map<StackKey, int, std::less<>> stacks_;
    bool bagKnown_ = false;
    std::map<std::string, rt::Value, std::less<>> marks_;
};

}  // namespace devserver
