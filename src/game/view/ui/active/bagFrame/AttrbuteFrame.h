#pragma once

#include <memory>
#include <string_view>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;

// The attribute panel of the bag window: the player's fight attributes and
// power score, each line rewritten from PlayerData when its value changes
// while the panel shows, and all of them at every show. A tip button
// explains its attribute in a small tip by the finger. The panel changes
// nothing. The bag window builds it once on its part "attrbuteMc".
class AttrbuteFrame : public rt::Object, public IChildFrame {
public:
    static constexpr int OX = 10;
    static constexpr int OY = 10;

    ~AttrbuteFrame() override;

    void init(const std::shared_ptr<rt::DisplayObjectContainer>& skin,
              const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    void show() override;
    void hide() override;
    void align() override {}

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<Touch>& touch() const { return touch_; }

    // One line's text as the panel writes it; for tests and the guide.
    static std::string lineText(size_t line);

private:
    void onEvent(const rt::Value&);
    void refresh(size_t line);
    void onClick(const rt::Value& target);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<Touch> touch_;
};
