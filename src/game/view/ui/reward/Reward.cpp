#include "game/view/ui/reward/Reward.h"

#include <cmath>
#include <string>

#include "engine/event/EventManager.h"
#include "game/data/vo/PrizeVO.h"
#include "game/view/ui/reward/Sp.h"
#include "runtime/display/Event.h"
#include "runtime/io/Log.h"

namespace {

constexpr size_t TRIPLE = 3;

bool isWhole(const rt::Value& v) {
    return v.isNumber() && std::isfinite(v.toNumber()) && v.toNumber() == std::trunc(v.toNumber());
}

// A prize as the callers hand it: a PrizeVO, or [module, id, number] from a
// server reply, checked before it becomes one.
std::shared_ptr<PrizeVO> prizeOf(const rt::Value& element, size_t index) {
    if (auto vo = element.native<PrizeVO>()) return vo;
    if (element.isArray() && element.size() >= TRIPLE && isWhole(element[0]) && isWhole(element[1]) &&
        isWhole(element[2]))
        return std::make_shared<PrizeVO>(element[0].toInt(), element[1].toInt(), element[2].toInt());
    rt::log("reward", "prize " + std::to_string(index) + " is not a prize or a [module, id, number] triple");
    return nullptr;
}

}  // namespace

void Reward::rewardEffect(const rt::Value& prizes) {
    if (!prizes.isArray()) return;
    std::vector<std::shared_ptr<PrizeVO>> list;
    for (size_t i = 0; i < prizes.size(); ++i)
        if (auto vo = prizeOf(prizes[i], i)) list.push_back(std::move(vo));
    rewardEffect(list);
}

void Reward::rewardEffect(const std::vector<std::shared_ptr<PrizeVO>>& prizes) {
    if (prizes.empty()) return;
    const bool wasIdle = !start;
    for (const auto& vo : prizes)
        if (vo) push(vo);
    if (!wasIdle || !start) return;
    // Full, so the first prize of an idle queue comes on the next frame.
    c = f;
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(&Reward::onEnterFrame));
}

void Reward::push(std::shared_ptr<PrizeVO> vo) {
    auto node = std::make_unique<Prize>();
    node->vo = std::move(vo);
    Prize* last = node.get();
    if (end)
        end->next = std::move(node);
    else
        start = std::move(node);
    end = last;
}

std::shared_ptr<PrizeVO> Reward::pop() {
    if (!start) return nullptr;
    std::shared_ptr<PrizeVO> vo = std::move(start->vo);
    start = std::move(start->next);
    if (!start) end = nullptr;
    return vo;
}

void Reward::onEnterFrame(const rt::Value&) {
    if (++c < f) return;
    c = 0;
    // Taken off the queue before it is presented: a presenter's toast may
    // come back here with more prizes.
    if (auto vo = pop()) Sp::present(vo);
    if (!start)
        EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(&Reward::onEnterFrame));
}

size_t Reward::waiting() {
    size_t n = 0;
    for (const Prize* at = start.get(); at; at = at->next.get()) ++n;
    return n;
}

void Reward::reset() {
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(&Reward::onEnterFrame));
    // Node by node: a long chain freed from its head would recurse once per node.
    while (start) start = std::move(start->next);
    end = nullptr;
    c = 0;
}
