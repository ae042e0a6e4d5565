#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class MineFrame;
class Touch;

// The mines window: one card for each mine the player holds, at most four,
// with what each yields and how long its hold still runs; a card gives its
// mine up. The help button glows at the first opening of each role.
class HouseFrame : public ActiveSkinFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.HouseMc";
    static constexpr int CARDS = 4;
    static constexpr int NOTE_MSG = 1244;
    static constexpr int HELP_ID = 101001;

    explicit HouseFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~HouseFrame() override;

    static std::string skinUrl();

    MineFrame* card(int n) const { return n >= 1 && n <= CARDS ? cards_[n - 1].get() : nullptr; }

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void redraw(const rt::Value& = rt::Value::null());
    void onClick(const rt::Value& target);
    void help();

    std::array<std::shared_ptr<MineFrame>, CARDS> cards_;
    std::shared_ptr<Touch> touch_;
};
