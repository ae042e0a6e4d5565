#pragma once

#include <memory>
#include <string_view>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;

// The notice that slides up at the bottom of the screen when the HP bag is
// empty: it can no longer bring the player to full health for fights. It has
// no backdrop, so the screen around it stays usable; a tap on it closes it.
// Shown and hidden through the popup host; a warning while it is up changes
// nothing.
class HpBagPopup : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view SKIN = "asset.ui.HpBagPopup";
    static constexpr int MSG_EMPTY = 1144;
    static constexpr double RISE = 70;
    static constexpr int SLIDE_FRAMES = 14;
    static constexpr double BOTTOM_MARGIN = 12;

    explicit HpBagPopup(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~HpBagPopup() override;

    void show() override;
    void hide() override;
    void align() override;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<Touch>& touch() const { return touch_; }
    double flagY = 0;

private:
    void onClick(const rt::Value&);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<Touch> touch_;
};
