#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;

namespace rt {
class Event;
}

// The gift-code window: an entry for the code and a button that sends it.
// The server judges the code; its result codes are shown as toasts and the
// window stays open, a success closes it with the reward effect.
class CdKeyFrame : public ActiveSkinFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.wangRenQiuZiMc";
    static constexpr int MSG_PLACEHOLDER = 702;
    static constexpr const char* PLACEHOLDER_COLOR = "#6B6458";
    static constexpr int SUCCESS = 0;
    // Result codes 1 to 7 and their messages.
    static constexpr std::array<int, 8> RESULT_MSG = {0, 703, 704, 705, 706, 1234, 1235, 1236};

    explicit CdKeyFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~CdKeyFrame() override;

    static std::string skinUrl();
    // The toast of a refusal, empty for a success or an unknown code.
    static std::string refusalOf(int result);

    void align() override;

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void listenEntry(bool on);
    void onFocusIn(rt::Event&);
    void onFocusOut(rt::Event&);
    void restorePlaceholder();
    void onClick(const rt::Value& target);
    void send();
    void onResult(const rt::Value& reply);

    std::shared_ptr<rt::Sprite> backdrop_;
    std::shared_ptr<rt::TextField> txt_;
    std::shared_ptr<Touch> touch_;
};
