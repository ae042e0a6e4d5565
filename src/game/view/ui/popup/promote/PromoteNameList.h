#pragma once

#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "engine/ui/list/TouchList.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class PromoteNameFrameTile;
class Touch;

// The goal column of the get-stronger guide. A tap on a goal highlights it
// and announces it on the hub (UPDATE_CHOOSE, payload the goal record), which
// the way list answers; a drag scrolls the column. The column recycles its
// few tile clips, so after a drag the highlight comes back only if the tapped
// tile still shows the tapped goal.
//
// Owned by the guide popup through a shared_ptr (a list's snaps are tweens
// that hold it); it holds its recogniser.
class PromoteNameList : public TouchList {
public:
    static constexpr EventName UPDATE_CHOOSE = "promoteNameList_updata_choose";

    struct CurClick {
        int tileId = -1;
        int iconId = -1;
        bool isClick = false;
    };

    explicit PromoteNameList(const std::shared_ptr<rt::DisplayObjectContainer>& part);
    ~PromoteNameList() override;

    void show();
    void hide();
    void updateFrame();
    void initPrevTile();
    void setCurClickObj(int tileId = -1, int iconId = -1, bool isClick = false);
    void unSelectedPrevTile();

    const CurClick& curClick() const { return curClick_; }
    const std::shared_ptr<PromoteNameFrameTile>& prevTile() const { return prevTile_; }

private:
    std::shared_ptr<PromoteNameFrameTile> tileAt(int id) const;
    void select(int id);
    void onClick(const rt::Value& target);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);

    std::shared_ptr<Touch> touch_;
    std::shared_ptr<PromoteNameFrameTile> prevTile_;
    CurClick curClick_;
    bool moved_ = false;
};
