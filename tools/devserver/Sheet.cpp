/*
 * Keeps one player's state on the scripted server and turns it into frames. speak watches the
 * scenario's outgoing frames and learns the record, the bag, the region and the queues from them
 * or, when resuming, sends the state already held in their place. apply carries out what a request
 * changes and returns the resulting frames in two groups, ahead and after. value, holds and fill
 * read the same state back for conditions and payloads. Record fields can change only once speak
 * has learned a record.
 */
#include "devserver/Sheet.h"

#include <algorithm>
#include <cmath>

#include "runtime/codec/Json.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ValueArray.h"
#include "runtime/value/ValueObject.h"

namespace devserver {
namespace {

Scenario::Frame jsonFrame(uint16_t id, uint16_t type, const rt::Value& value) {
    Scenario::Frame frame;
    frame.id = id;
    frame.type = type;
    const std::string json = rt::Json::stringify(value);
    frame.payload.assign(json.begin(), json.end());
    return frame;
}

// An empty or broken payload becomes a default Value, which then fails the array checks made on
// records, bag lists and stacks.
rt::Value parsed(const Scenario::Frame& frame) {
    if (frame.payload.empty()) return {};
    auto value = rt::Json::parse(frame.payload);
    return value ? value.value() : rt::Value();
}

// The frame sent where another one was, at its delay.
Scenario::Frame timedLike(Scenario::Frame out, const Scenario::Frame& like) {
    out.delayMs = like.delayMs;
    return out;
}

// A bag stack as the bag list and the stack message carry it:
// [uid, table id, count, state, bind].
bool isStack(const rt::Value& v) {
    return v.isArray() && v.size() >= 3 && v[1].isNumber() && v[2].isNumber();
}

}  // namespace

Sheet::StackKey Sheet::keyOf(const rt::Value& stack) {
    return StackKey(stack[1].toInt(), stack[3].isString() ? stack[3].toString() : std::string(NORMAL));
}

// The order is the wire format: a name's position is its index in the record array, so "lv" is
// element 7 and "gold" element 9. Inserting or moving a name shifts the fields behind it.
const std::vector<std::string_view>& Sheet::recordFields() {
    static const std::vector<std::string_view> FIELDS = {
        "name",       "sex",        "txt",        "gangId",   "styleId",   "camp",       "weaponStyle",
        "lv",         "exp",        "gold",       "rmb",      "vit",       "ge",         "learn",
        "rank",       "teamRank",   "practice",   "score",    "guildName", "vitTime",    "drug",
        "teamNumMax", "atkNum",     "friendPass", "stopChat", "buyVitNum", "sweepPoint", "buySweepPoint",
        "loginTime",  "hpBagValue", "guildId"};
    return FIELDS;
}

std::optional<size_t> Sheet::recordIndex(std::string_view field) {
    const auto& fields = recordFields();
    auto it = std::find(fields.begin(), fields.end(), field);
    if (it == fields.end()) return std::nullopt;
    return static_cast<size_t>(it - fields.begin());
}

// Looks in a fixed order: owner and clock, then the record's fields, then the marks. A field or
// mark not known yet reads as 0, so adding to a new mark starts from 0.
rt::Value Sheet::value(std::string_view name) const {
    if (name == "owner") return owner_;
    if (name == "clock") return rt::Value(std::floor(clock()));
    if (auto index = recordIndex(name)) {
        if (record_.isArray() && *index < record_.size()) return record_[*index];
        return rt::Value(0);
    }
    auto it = marks_.find(name);
    return it == marks_.end() ? rt::Value(0) : it->second;
}

bool Sheet::holds(const Scenario::Condition& when) const {
    return std::all_of(when.begin(), when.end(),
                       [this](const auto& entry) { return value(entry.first).deepEquals(entry.second); });
}

int Sheet::stack(int tableId, std::string_view state) const {
    auto it = stacks_.find(StackKey(tableId, std::string(state)));
    return it == stacks_.end() ? 0 : it->second;
}

double Sheet::clock() const {
    const double loopMs = rt::RunLoop::instance().now();
    if (!clockAt_) return rt::RunLoop::instance().wallTime() / 1000;
    // Loop time is in milliseconds, the clock in seconds: set to 1000 when the loop stood at 5000,
    // it reads 1002.5 at 7500.
    return *clockAt_ + (loopMs - setAt_) / 1000;
}

// Both members go together, since clockAt_ is only meaningful with the loop time it was set at.
void Sheet::takeClock(const Sheet& from) {
    clockAt_ = from.clockAt_;
    setAt_ = from.setAt_;
}

Sheet::Pushes Sheet::apply(const Scenario::SheetChange& change, std::span<const uint8_t> request) {
    Pushes pushes;
    // The clock is set first because the build and the finish below are reckoned with clock().
    if (change.clock) {
        clockAt_ = *change.clock;
        setAt_ = rt::RunLoop::instance().now();
    }
    if (change.build && buildings_.build(change.build->type, change.build->seconds, clock()))
        pushes.ahead.push_back(queueFrame());
    if (change.finishPerMinute) {
        auto asked = rt::Json::parse(request);
        const double index = asked && asked.value().isNumber() ? asked.value().toNumber() : 0;
        std::optional<int> cost;
        // The request counts queues from 1 and finish from 0. The test also keeps a missing,
        // non-numeric or negative index, read as below 1, from being cast to an unsigned type.
        if (index >= 1)
            cost = buildings_.finish(static_cast<size_t>(index) - 1, *change.finishPerMinute, clock());
        if (cost) {
            // Kept as a mark even when the cost is 0, so a frame filled with {"sheet": "paid"} can
            // show the price.
            marks_["paid"] = rt::Value(*cost);
            if (*cost > 0) {
                Scenario::SheetChange pay;
                pay.add.emplace_back("rmb", -*cost);
                pushes.after = count(pay);
            }
            pushes.ahead.push_back(queueFrame());
            if (buildings_.knowsRegion()) pushes.ahead.push_back(regionFrame(REG_ONE));
        }
    }
    // The change's own counting follows the payment, so a record frame it produces already has the
    // price taken off.
    std::vector<Scenario::Frame> counted = count(change);
    pushes.after.insert(pushes.after.end(), counted.begin(), counted.end());
    return pushes;
}

std::optional<Scenario::Frame> Sheet::queues() const {
    if (!buildings_.knowsQueues()) return std::nullopt;
    return queueFrame();
}

std::optional<Scenario::Frame> Sheet::due() {
    if (!buildings_.settle(clock())) return std::nullopt;
    return regionFrame(REG_ONE);
}

Scenario::Frame Sheet::regionFrame(uint16_t type) {
    return jsonFrame(REG, type, buildings_.region(clock()));
}

Scenario::Frame Sheet::queueFrame() const {
    return jsonFrame(QUEUE, QUEUE_STATE, buildings_.queues());
}

std::vector<Scenario::Frame> Sheet::count(const Scenario::SheetChange& change) {
    bool recordMoved = false;
    auto put = [&](const std::string& name, rt::Value v) {
        if (auto index = recordIndex(name)) {
            // Before a record was sent there is nothing the client counts.
            if (!record_.isArray() || *index >= record_.size()) return;
            record_.set(*index, std::move(v));
            recordMoved = true;
            return;
        }
        marks_[name] = std::move(v);
    };
    for (const auto& [name, v] : change.set) put(name, v);
    // Adds run after sets and read the current value each time: setting a mark to 100 and adding 5
    // gives 105, and two adds to one name both count.
    for (const auto& [name, n] : change.add) put(name, rt::Value(value(name).toNumber() + n));

    std::vector<Scenario::Frame> pushes;
    // One frame carries the whole record, however many of its fields were changed above.
    if (recordMoved) pushes.push_back(recordFrame());
    for (const auto& [tableId, n] : change.bag) {
        // Stops at zero: 3 held and -5 gives 0. The entry stays in the map at 0, which is how
        // bagList recognises a stack that was used up.
        stacks_[StackKey(tableId, std::string(NORMAL))] = std::max(0, stack(tableId) + n);
        pushes.push_back(stackFrame(tableId));
    }
    return pushes;
}

Scenario::Frame Sheet::speak(const Scenario::Frame& frame, bool resuming) {
    // A frame marked deflate goes out as it is, and the sheet learns nothing from it.
    if (frame.deflate) return frame;
    if (frame.id == ATTR && frame.type == ATTR_RECORD) {
        if (resuming && record_.isArray()) {
            Scenario::Frame out = recordFrame();
            out.delayMs = frame.delayMs;
            return out;
        }
        rt::Value record = parsed(frame);
        // Only a record long enough for every known field is kept; after a shorter one the
        // previous record stays.
        if (record.isArray() && record.size() >= recordFields().size()) record_ = record;
        return frame;
    }
    if (frame.id == ITEM && frame.type == ITEM_LIST) {
        rt::Value list = parsed(frame);
        if (!list.isArray()) return frame;
        Scenario::Frame out = bagList(list, resuming);
        out.delayMs = frame.delayMs;
        return out;
    }
    if (frame.id == ITEM && frame.type == ITEM_STACK) {
        rt::Value stack = parsed(frame);
        if (isStack(stack)) stacks_[keyOf(stack)] = stack[2].toInt();
    }
    if (frame.id == REG && frame.type == REG_OWN) {
        if (resuming && buildings_.knowsRegion()) return timedLike(regionFrame(REG_OWN), frame);
        buildings_.learnRegion(parsed(frame));
    }
    if (frame.id == QUEUE && frame.type == QUEUE_STATE) {
        if (resuming && buildings_.knowsQueues()) return timedLike(queueFrame(), frame);
        buildings_.learnQueues(parsed(frame));
    }
    return frame;
}

// A stack used up since the list was first sent is left out of it.
Scenario::Frame Sheet::bagList(const rt::Value& list, bool resuming) {
    // A fresh start forgets the counts, so the scenario's list is taken at its word again.
    if (!resuming) {
        bagKnown_ = false;
        stacks_.clear();
    }
    rt::Value out = rt::Value::array();
    for (size_t i = 0; i < list.size(); ++i) {
        const rt::Value& entry = list[i];
        if (isStack(entry)) {
            const StackKey key = keyOf(entry);
            auto held = stacks_.find(key);
            // Once a list has been sent, the held count wins: an entry listing 5 goes out as 2 if
            // 2 are held. A stack not held yet is learned from the list.
            if (bagKnown_ && held != stacks_.end()) {
                if (held->second == 0) continue;
                entry.set(2, rt::Value(held->second));
            } else {
                stacks_[key] = entry[2].toInt();
            }
        }
        out.push(entry);
    }
    // Set only after the loop, so that the entries of a first list go out with their own counts,
    // even where two share a key.
    bagKnown_ = true;
    return jsonFrame(ITEM, ITEM_LIST, out);
}

Scenario::Frame Sheet::fill(const Scenario::Frame& frame, std::span<const uint8_t> request) const {
    if (!frame.fill) return frame;
    rt::Value asked;
    if (!request.empty()) {
        auto parsed = rt::Json::parse(request);
        if (parsed) asked = parsed.value();
    }
    // The payload is rebuilt as plain JSON; deflate is carried over so that encode still
    // compresses it, and the delay so that it keeps its time.
    Scenario::Frame out = jsonFrame(frame.id, frame.type, filled(*frame.fill, asked, 0));
    out.deflate = frame.deflate;
    out.delayMs = frame.delayMs;
    return out;
}

rt::Value Sheet::filled(const rt::Value& v, const rt::Value& request, int depth) const {
    // Bounds the recursion; whatever lies deeper than 64 levels is sent unfilled.
    if (depth > 64) return v;
    if (const rt::ValueObject* object = v.asObject()) {
        // Only an object with this single member is a placeholder; with a second member it is
        // ordinary data. The request is put in without being filled itself, so a {"sheet": ...}
        // inside it stays as the client wrote it.
        if (object->size() == 1 && v.has("request"))
            return request.isUndefined() ? rt::Value::null() : request;
        if (object->size() == 1 && v.has("sheet")) return value(v["sheet"].toString());
        rt::Value out = rt::Value::object();
        for (const auto& [key, member] : object->entries()) out.set(key, filled(member, request, depth + 1));
        return out;
    }
    if (!v.isArray()) return v;
    rt::Value out = rt::Value::array();
    for (size_t i = 0; i < v.size(); ++i) out.push(filled(v[i], request, depth + 1));
    return out;
}

Scenario::Frame Sheet::recordFrame() const {
    return jsonFrame(ATTR, ATTR_RECORD, record_);
}

Scenario::Frame Sheet::stackFrame(int tableId) const {
    // Carries the new total rather than the difference, in the [uid, table id, count, state, bind]
    // layout with uid 0.
    return jsonFrame(ITEM, ITEM_STACK, rt::Value::array({0, tableId, stack(tableId), "normal", 0}));
}

}  // namespace devserver
