// The prize queue on whatever list a server reply hands it: any elements,
// prizes of any module, id and number, one call after another. Nothing may
// crash, every prize accepted is presented at the queue's pace, and the
// queue ends empty and silent.
//
// Input: JSON texts separated by newlines, each given to rewardEffect.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/event/EventManager.h"
#include "game/data/table/EquTable.h"
#include "game/data/table/ItemTable.h"
#include "game/view/ui/reward/Reward.h"
#include "runtime/codec/Json.h"
#include "runtime/display/Event.h"
#include "runtime/io/Log.h"

namespace {

void setUp() {
    static const bool once = [] {
        rt::setLogSink([](std::string_view, std::string_view) {});
        // A weapon and a helmet, so equipment prizes take both roads.
        for (auto [id, mainType] : {std::pair{3001, 3}, std::pair{1001, 1}}) {
            auto row = std::make_shared<EquTableVO>();
            row->id = id;
            row->mainType = mainType;
            row->name = "<b>x</b>";
            EquTable::data[id] = row;
        }
        auto item = std::make_shared<ItemTableVO>();
        item->id = 50001;
        item->name = "&amp;<";
        ItemTable::data[item->id] = item;
        return true;
    }();
    (void)once;
    EventManager::reset();
    Reward::reset();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUp();
    std::string_view in(reinterpret_cast<const char*>(data), size);
    while (!in.empty()) {
        const size_t cut = in.find('\n');
        const std::string_view text = in.substr(0, cut);
        in = cut == std::string_view::npos ? std::string_view() : in.substr(cut + 1);
        if (auto value = rt::Json::parse(text)) Reward::rewardEffect(value.value());
        // A few frames between calls, so later lists join a running queue.
        for (int i = 0; i < 7; ++i) EventManager::dispatchEvent(rt::Event::ENTER_FRAME, true);
    }
    const size_t left = Reward::waiting();
    for (size_t i = 0; i < left * Reward::f + 1; ++i)
        EventManager::dispatchEvent(rt::Event::ENTER_FRAME, true);
    if (Reward::waiting() != 0) __builtin_trap();
    if (EventManager::dispatchEvent(rt::Event::ENTER_FRAME, true) != 0) __builtin_trap();
    return 0;
}
