#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "runtime/value/Value.h"

class PrizeVO;

// The one way a feature shows what the server has just granted: the prizes
// wait in a queue and come out one every f display frames, each through a
// presenter of its own (Sp): a toast for properties, items and partners, and
// a wear card for a piece of equipment other than a weapon.
//
//     Reward::rewardEffect(reply[1]);   // [[module, id, number], ...] or PrizeVOs
//
// The first prize of an idle queue comes on the next display frame; prizes
// of a later call wait behind those already queued. The queue listens to
// "enterFrame" only while it holds something, and survives logouts.
class Reward {
public:
    // Display frames between two prizes.
    static constexpr int f = 20;

    // Each element is a PrizeVO or a triple of module, id and number; a
    // malformed element is dropped and logged.
    static void rewardEffect(const rt::Value& prizes);
    static void rewardEffect(const std::vector<std::shared_ptr<PrizeVO>>& prizes);

    // How many prizes wait; for tests.
    static size_t waiting();
    // Empties the queue and stops listening, as a new process would; for tests.
    static void reset();

private:
    // One waiting prize of the first-in first-out list from start to end.
    struct Prize {
        std::unique_ptr<Prize> next;
        std::shared_ptr<PrizeVO> vo;
    };

    static void push(std::shared_ptr<PrizeVO> vo);
    static void onEnterFrame(const rt::Value& payload);
    static std::shared_ptr<PrizeVO> pop();

    static inline std::unique_ptr<Prize> start;
    static inline Prize* end = nullptr;
    // The frame counter.
    static inline int c = 0;
};
