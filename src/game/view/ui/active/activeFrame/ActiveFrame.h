#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class ActiveTile;
class Touch;
class TouchList;

// The prize tab of the reward hub: the time-window, day-online or level
// prizes, by the hub's tab button in prevTag, each row claimed from its own
// button. A drag anywhere on the hub scrolls the list.
class ActiveFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.rewardMc.ActivityPrizeMc";

    // The hub's tab button whose table is listed.
    std::string prevTag;

    // parent is the hub's skin, which the tab lies in and drags on.
    explicit ActiveFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~ActiveFrame() override;

    // The list items of the table of a tab button; empty for another button.
    static rt::Value rowsOf(std::string_view tag);

    void show() override;
    void hide() override;
    void align() override {}

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<TouchList>& list() const { return list_; }

private:
    void listen(bool on);
    void update(const rt::Value& = rt::Value());
    void onClick(const rt::Value& target);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);
    std::shared_ptr<ActiveTile> tileAt(const rt::DisplayObject* at) const;

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<Touch> click_;
    std::shared_ptr<Touch> drag_;
    bool showing_ = false;
};
