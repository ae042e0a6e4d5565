#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Value.h"

class Touch;
class TouchList;

// The achievement window: the open targets with their progress, claimed
// from the row once reached, and on the other tab the finished ones, asked
// of the server each time the tab is chosen. A row's icon shows the item
// the target is about, or leads to the screen where it is worked on.
class AchieveFrame : public ActiveSkinFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.AchieveMc";
    static constexpr std::string_view LIST_CLASS = "asset.ui.active.AchieveListMc";
    static constexpr EventName ADD_UPDATE_TARGET_lIST_EVENT = "add_update_target_list_event";
    static constexpr std::string_view FIRST_KEY = "achieveFrameIsFirst";
    static constexpr int HELP_ID = 124001;
    static constexpr int OPEN_LIST = 1, OVER_LIST = 2;
    static constexpr int MSG_NOT_REACHED = 563, MSG_CLAIMED = 564, MSG_GOT = 99991;

    // Read by the rows.
    static inline int listType = OPEN_LIST;
    static inline bool isFirst = false;
    static inline int currentIndex = -1;

    explicit AchieveFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~AchieveFrame() override;

    static std::string skinUrl();

    void align() override;

    const std::shared_ptr<TouchList>& list() const { return list_; }

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void listen(bool on);
    void onListAsked(const rt::Value&);
    void onOverList(const rt::Value&);
    void onNewTargets(const rt::Value&);
    void onClaimed(const rt::Value& id);
    void showList(int gotoIndex);
    void setTabs(bool openChosen);
    void onClick(const rt::Value& target);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);
    void onRow(const std::string& part, const rt::DisplayObject* at);
    void claim(int id);
    void help();

    std::shared_ptr<rt::DisplayObjectContainer> listSkin_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<Touch> touch_;
    std::function<bool()> overListWait_;
};
