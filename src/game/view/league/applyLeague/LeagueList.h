#pragma once

#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class DragList;
class TouchList;
// The scrolling list of the guild list window over the skin's "listMc": the
// rows show LeagueData::leagueListData, a tap selects a row and announces its
// guild with CURR_SELECT, a drag scrolls. While shown it redraws on every
// guild change, so the applied mark appears as soon as the server confirms.
class LeagueList : public rt::Object {
public:
    static constexpr EventName CURR_SELECT = "curr_select_league";

    explicit LeagueList(std::shared_ptr<rt::DisplayObjectContainer> listMc);
    ~LeagueList() override;

    void show();
    void hide();
    void update(const rt::Value& = {});
    // Selects the row that target is (a part named "tile_N"); anything else
    // is ignored.
    void touchClick(const std::shared_ptr<rt::DisplayObject>& target);

    const std::shared_ptr<TouchList>& list() const { return list_; }

private:
    void onClick(const rt::Value& target);

    std::shared_ptr<rt::DisplayObjectContainer> listMc_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<DragList> drag_;
    bool showing_ = false;
};
