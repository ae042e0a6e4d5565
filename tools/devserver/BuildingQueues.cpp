/*
 * Works on the two records kept from the login and holds a separate list of running upgrades,
 * since a queue row does not say which building it serves. build() fills a row and appends to that
 * list; settle() and finish() take entries off it and hand their type to raise(). region() settles
 * first, but level() reads what is there, so call settle() before it when time has passed. Until
 * learnQueues() has kept a record, build() and finish() decline.
 */
#include "devserver/BuildingQueues.h"

#include <algorithm>
#include <cmath>

namespace devserver {

void BuildingQueues::learnRegion(const rt::Value& record) {
    // A record that fails these checks is ignored and leaves the place free for a later,
    // well-formed one.
    if (knowsRegion() || !record.isArray() || record.size() <= LEVELS || !record[LEVELS].isArray()) return;
    region_ = record;
}

void BuildingQueues::learnQueues(const rt::Value& state) {
    if (knowsQueues() || !state.isArray() || state.size() < 1 || !state[0].isArray()) return;
    queues_ = state;
}

rt::Value BuildingQueues::region(double now) {
    settle(now);
    return region_;
}

// A queue takes work when it is open and either unlocked or done counting.
bool BuildingQueues::canTake(const rt::Value& row, double now) const {
    if (!row.isArray() || row.size() <= START_TIME || !row[OPEN].toBool()) return false;
    // With 60 s needed from 100, 30 s are left at 130 and a locked queue refuses; at 160 nothing
    // is left and it takes work although LOCK is still set.
    const double left = row[NEED_TIME].toNumber() - (now - row[START_TIME].toNumber());
    return !row[LOCK].toBool() || left <= 0;
}

bool BuildingQueues::build(int type, double seconds, double now) {
    if (!knowsQueues()) return false;
    const rt::Value& rows = queues_[0];
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!canTake(rows[i], now)) continue;
        // The row and endsAt share this whole-second start, so canTake() and settle() see the
        // upgrade end at the same moment.
        const double start = std::floor(now);
        rows[i].set(NEED_TIME, rt::Value(seconds));
        rows[i].set(LOCK, rt::Value(true));
        rows[i].set(START_TIME, rt::Value(start));
        upgrades_.push_back({i, type, start + seconds});
        return true;
    }
    return false;
}

std::optional<int> BuildingQueues::finish(size_t index, double perMinute, double now) {
    if (!knowsQueues() || index >= queues_[0].size() || !queues_[0][index].isArray()) return std::nullopt;
    const rt::Value& row = queues_[0][index];
    if (row.size() <= START_TIME) return std::nullopt;
    const double left = row[NEED_TIME].toNumber() - (std::floor(now) - row[START_TIME].toNumber());
    // The cost is rounded up, not the minutes: 90 s at 2 a minute cost 3, and 61 s at 1 a minute
    // cost 2.
    const int cost = left > 0 ? static_cast<int>(std::ceil(left / 60 * perMinute)) : 0;
    // LOCK stays set; with both times at 0, canTake() finds no time left and the queue is free
    // again.
    row.set(NEED_TIME, rt::Value(0));
    row.set(START_TIME, rt::Value(0));
    // Goes through the whole list, because build() may have reused a queue whose time ran out
    // before settle() removed its older entry.
    for (auto it = upgrades_.begin(); it != upgrades_.end();) {
        if (it->queue != index) {
            ++it;
            continue;
        }
        raise(it->type);
        it = upgrades_.erase(it);
    }
    return cost;
}

bool BuildingQueues::settle(double now) {
    bool rose = false;
    for (auto it = upgrades_.begin(); it != upgrades_.end();) {
        if (it->endsAt > now) {
            ++it;
            continue;
        }
        raise(it->type);
        rose = true;
        it = upgrades_.erase(it);
    }
    return rose;
}

int BuildingQueues::level(int type) const {
    if (!knowsRegion()) return 0;
    const rt::Value& levels = region_[LEVELS];
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i].isArray() && levels[i].size() >= 2 && levels[i][0].toInt() == type)
            return levels[i][1].toInt();
    }
    return 0;
}

void BuildingQueues::raise(int type) {
    if (!knowsRegion()) return;
    const rt::Value& levels = region_[LEVELS];
    for (size_t i = 0; i < levels.size(); ++i) {
        if (!levels[i].isArray() || levels[i].size() < 2 || levels[i][0].toInt() != type) continue;
        levels[i].set(1, rt::Value(levels[i][1].toInt() + 1));
        return;
    }
    // A type without a row counts as level 0 in level(), so its first upgrade adds it at level 1.
    levels.push(rt::Value::array({type, 1}));
}

}  // namespace devserver
