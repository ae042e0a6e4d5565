#pragma once

#include <memory>
#include <string_view>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;
namespace rt {
class Event;
}

// The friends window's add-friend popup: find a player by name, or ask the
// server for random suggestions. The name field shows a hint until it is
// focused; a name that breaks the name rule is refused here and the popup
// stays. Either request swaps the list panel's buttons and closes the popup.
class AddFriendFrame : public rt::Object {
public:
    static constexpr std::string_view SKIN = "asset.ui.active.social.AddFriendMc";
    static constexpr int MSG_HINT = 709;
    static constexpr std::string_view HINT_COLOR = "#6B6458";

    AddFriendFrame(std::shared_ptr<rt::DisplayObjectContainer> parent,
                   std::shared_ptr<rt::DisplayObject> backdrop);
    ~AddFriendFrame() override;

    void show();
    void hide();
    void align();
    bool isShow() const;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    void onClick(const rt::Value& target);
    void onFocusIn(rt::Event&);
    void onFocusOut(rt::Event&);
    void find();
    void showHint();

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObject> backdrop_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::TextField> txt_;
    std::shared_ptr<Touch> touch_;
};
