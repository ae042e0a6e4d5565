#pragma once

#include <memory>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;
class TouchList;

namespace arena {

class SocialPopup;

// The arena's top 20 over the window: a list that glides after a drag, a
// row selected by a tap, and on another player's row the social popup.
// Closing it tells the window, which takes touches again.
class ArenaList : public rt::Object {
public:
    static constexpr EventName SHOW_MAIN = "show_main_frame";
    static constexpr const char* SKIN_CLASS = "asset.ui.active.arenaMc.Popup";

    explicit ArenaList(std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~ArenaList() override;

    void show();
    void hide();
    void align();

    bool isShowing() const;
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<TouchList>& list() const { return list_; }
    SocialPopup* social() const { return social_.get(); }

private:
    void onList(const rt::Value&);
    void onClick(const rt::Value& target);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<SocialPopup> social_;
};

}  // namespace arena
