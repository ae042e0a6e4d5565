#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/QvEventDispatcher.h"
#include "game/data/vo/BaseRoleVO.h"
#include "runtime/display/Point.h"
#include "runtime/value/Value.h"

// One other player on the map, kept by MapRoleData under its uid. It asks for
// the player's summary when made and listens for every answer for as long as
// it lives: the first answer builds the summary and announces the record with
// "add_map_role" on the hub (which makes its view), later ones refresh the
// summary in place. The view follows the record's own events.
class MapRoleInfo : public QvEventDispatcher {
public:
    static constexpr std::string_view TP_UPDATE = "tp_update";
    static constexpr std::string_view UPDATE = "update";
    static constexpr std::string_view UPDATE_STATE = "update_state";
    static constexpr std::string_view UPDATE_BASE_ROLE = "update_base_role";
    // The one scene state the client reads: the player is fighting.
    static constexpr int FIGHT_STATE = 2;

    // Set at creation and by teleports; moves leave them.
    double x = 0;
    double y = 0;
    // Null until the summary has arrived.
    std::shared_ptr<BaseRoleVO> baseRoleVO;
    int32_t uid = 0;
    // Walked from the last point toward the first, which is the destination.
    std::vector<rt::Point> moveList;
    int32_t roleState = 0;

    // Makes the record and sends the summary lookup.
    static std::shared_ptr<MapRoleInfo> create(int32_t uid);
    // Ends the summary subscription and the record's own listeners.
    void dispose() override;

private:
    std::string summaryEvent() const;
    void onBaseRole(const rt::Value& arr);
};
