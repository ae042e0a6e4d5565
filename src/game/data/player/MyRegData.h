#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/data/building/BuildingVO.h"
#include "game/data/map/RegVO.h"
#include "runtime/value/Value.h"

// The player's own home region: the level of each home building by type,
// read across the game (1 main hall, 2 smithy, 3 inn, 4 pharmacy, 5 herb
// garden, 6 retreat platform, 10 arena, 11 dungeon, 12 mine; 14 is the
// travelling businessman's stall, 1 while he is shown), the level-up test
// and request of the six buildings the player raises.
//
// The server pushes the own region after login (1020/3), which reports
// "MyRegData" to the start-up data barrier; once the businessman's hours are
// known too, the record follows the pushes of its region and each change is
// announced as "my_reg_data_update". A level-up takes its silver at once; the
// new level comes with the region's next push.
class MyRegData {
public:
    static constexpr EventName UPDATE = "my_reg_data_update";
    static constexpr EventName BUILDING_LV_UP = "my_reg_data_building_lv_up";
    static constexpr int MAIN_HALL = 1;

    // The own region; the same object for the process, re-read at each login.
    static inline std::shared_ptr<RegVO> regVO = std::make_shared<RegVO>();
    static inline bool isInit = false;

    static void init();
    // 0 when the region does not list the type.
    static int getBuildingLv(int buildingType);
    // Why the building cannot be raised now, or none.
    static std::optional<std::string> testUpLv(int type);
    // The same answer as the number of its message, 0 when the level-up may
    // be asked for: screens that lead on from one refusal test the number.
    static int testUpLvMsg(int type);
    static constexpr int NO_QUEUE_MSG = 197;
    static constexpr int ROLE_LV_MSG = 198;
    static constexpr int MAIN_HALL_LV_MSG = 199;
    static constexpr int LV_FULL_MSG = 1133;
    static constexpr int NO_SILVER_MSG = 99997;
    static void upLv(int type);
    // The world record of the own building of that type; null until the
    // world scene has written the own region's buildings.
    static std::shared_ptr<BuildingVO> getBuildingVO(int type);
    // The businessman came or went: the own region's stall and the public
    // home region's follow, and the world redraws both.
    static void showOrHideBusinessMan(bool b);

private:
    static void onRecvMyBuilding(const rt::Value& arr);
    static void getSellerTime(const rt::Value&);
    static void applySeller();
    static void update(const rt::Value&);

    static inline bool received_ = false;
    static inline bool sellerKnown_ = false;
};
