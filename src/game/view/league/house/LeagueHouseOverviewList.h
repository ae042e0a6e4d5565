#pragma once

#include <memory>
#include <vector>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class LeaguebuildingVO;
class DragList;
class TouchList;
// The building rows of the hall's overview, dragged by their own touch. A
// tap on a row's open or upgrade button reaches that row's tile.
class LeagueHouseOverviewList : public rt::Object {
public:
    explicit LeagueHouseOverviewList(std::shared_ptr<rt::DisplayObjectContainer> listMc);
    ~LeagueHouseOverviewList() override;

    void update(const std::vector<std::shared_ptr<LeaguebuildingVO>>& rows);
    void show();
    void hide();

    const std::shared_ptr<TouchList>& list() const { return list_; }

private:
    void onClick(const rt::Value& target);

    std::shared_ptr<rt::DisplayObjectContainer> listMc_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<DragList> drag_;
};
