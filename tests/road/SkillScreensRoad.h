#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/mainBar/MainBar.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "road/LoginRoad.h"
#include "runtime/codec/Json.h"
#include "runtime/text/TextField.h"

namespace tovan::test {

// The steps the roads of the skill and cultivation windows share: into the
// world, a window opened from the main bar's fan, the requests the server
// heard and the toast on show.
class SkillScreensRoad : public LoginRoad {
protected:
    // The demo role holds 6 learn points, too few for any step; a road that
    // raises things first gives the role more in its record (for this road
    // only).
    void giveLearn(int learn) {
        constexpr size_t LEARN_AT = 13;
        for (auto& rule : road.scenario().rules) {
            for (auto& f : rule.reply) {
                if (f.id != 1005 || f.type != 1) continue;
                auto record = rt::Json::parse(std::span<const uint8_t>(f.payload));
                if (!record || !record.value().isArray() || record.value().size() <= LEARN_AT) continue;
                record.value().set(LEARN_AT, learn);
                const std::string text = rt::Json::stringify(record.value());
                f.payload.assign(text.begin(), text.end());
            }
        }
    }
    template <typename Frame>
    std::shared_ptr<Frame> frame() const {
        return std::dynamic_pointer_cast<Frame>(ActiveLayer::childFrame);
    }
    // Taps the fan's button and waits for the window's skin.
    template <typename Frame>
    void openFromMainBar(std::string_view button) {
        const auto& bar = UiLayer::instance->fixedLayer->mainBar;
        ASSERT_TRUE(bar);
        ASSERT_TRUE(road.tap("mainBar.btn"));
        ASSERT_TRUE(road.runUntil([&] { return bar->isOpen && !bar->isOpening; }, 3000));
        road.runFor(500);
        ASSERT_TRUE(road.tap(button)) << logged();
        ASSERT_TRUE(road.runUntil(
            [&] { return frame<Frame>() && frame<Frame>()->skin() && !SmallLoading::isShow(); }, 10000))
            << logged();
        road.runFor(500);
    }
    std::vector<std::string> heardPayloads(uint16_t id, uint16_t type) {
        std::vector<std::string> out;
        for (size_t c = 0; c < road.server().connectionCount(); ++c)
            for (const auto& f : road.server().connection(c).frames)
                if (f.id == id && f.type == type) out.push_back(f.text());
        return out;
    }
    static std::string lastToast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }
    // Lets the busy indicator and the effects end.
    void settle(double ms = 1500) {
        road.runUntil([] { return !SmallLoading::isShow(); }, 20000);
        road.runFor(ms);
    }
};

}  // namespace tovan::test
