#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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
// What a reply says about the record or the bag list once the sheet holds
// them is rewritten from the sheet (a login's record, sent again, carries
// what was earned since); a single stack's count in a reply is the sheet's
// new count.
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

    // A record field's value, a mark, or 0 for a name never set.
    rt::Value value(std::string_view name) const;
    bool holds(const Scenario::Condition& when) const;

    // Applies a rule's change and returns the frames that tell the client
    // what changed: the record once if any of its fields moved, one stack
    // message per stack that did.
    std::vector<Scenario::Frame> apply(const Scenario::SheetChange& change);

    // The frame as this sheet sends it: a record or bag list rewritten from
    // what the sheet holds, or as it stands, after the sheet has learned
    // from it what it did not hold yet.
    Scenario::Frame speak(const Scenario::Frame& frame);

    // The frame with its placeholders filled: {"request": true} by the
    // request's JSON payload, {"sheet": "name"} by the sheet's value.
    Scenario::Frame fill(const Scenario::Frame& frame, std::span<const uint8_t> request) const;

    int stack(int tableId) const;

private:
    rt::Value filled(const rt::Value& v, const rt::Value& request, int depth) const;
    Scenario::Frame recordFrame() const;
    Scenario::Frame stackFrame(int tableId) const;
    Scenario::Frame bagList(const rt::Value& list);

    rt::Value record_;  // undefined until the first record is sent
    std::map<int, int> stacks_;
    bool bagKnown_ = false;
    std::map<std::string, rt::Value, std::less<>> marks_;
};

}  // namespace devserver
