#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/event/EventName.h"
#include "runtime/value/Value.h"

// The player's partner traits (messages 1099 and 1199): the trait bag as a
// list and as pages of 16 cells (some locked), the harvest list, which of the
// five harvest houses are open, and the traits worn in grooves.
//
// A trait record is the array the server sent, [id, type, lv, exp,
// accumulated exp], and one shared object: the bag list, the id index, a
// cell, the harvest list and the worn index hold the same array, so a change
// through one shows through all.
//
// Each operation sends one request and calls its callback once the reply is
// applied, in one of two forms: the equip form (msg, isF5All, isF5Equip,
// isF5Bag) for the equip and swallow screens, the harvest form (isRefresh,
// isF5House, isF5Data, msg) for the harvest screen. The login bag state
// (1099/1) is applied only while its handler is registered: once after
// init, and again after each quick sell or quick pick the server accepts,
// for the server sends the whole state again then.
//
// init runs at each login; the model does not join the start-up barrier.
class TraitData {
public:
    static constexpr EventName ALL_PICK_F5_VIEW_EVENT = "trait_data_all_pick_f5_view_event";
    static constexpr int WEEK_TYPE = 42;
    static constexpr int PAGE_CELLS = 16;
    static constexpr int HOUSES = 5;
    // A bag state claiming more cells than this is malformed.
    static constexpr int MAX_CELLS = 4096;

    struct Cell {
        // 1 holds record, 0 free, -1 locked.
        int state = -1;
        rt::Value record;
    };
    using EquipCallBack =
        std::function<void(const std::string& msg, bool isF5All, bool isF5Equip, bool isF5Bag)>;
    using HarvestCallBack =
        std::function<void(bool isRefresh, bool isF5House, bool isF5Data, const std::string& msg)>;
    using SaleCallBack = std::variant<EquipCallBack, HarvestCallBack>;

    static inline std::vector<rt::Value> traitBagData;
    static inline std::unordered_map<int, rt::Value> traitBagDataById;
    static inline std::vector<std::vector<Cell>> traitBagDataPack;
    static inline int traitBaglockNumber = 0;
    static inline int traitBagMaxNumber = 0;
    // Row 39 of the price table.
    static inline int OPEN_BAG_BASE_COST = 0;
    static inline int OPEN_BAG_COST = 0;
    static inline std::vector<rt::Value> traitTempData;
    static inline std::array<bool, HOUSES> openedHouseArr{true, false, false, false, false};
    // The worn traits by id.
    static inline std::unordered_map<int, rt::Value> traitEquipData;

    static void init();
    static void returnLoginTraitBagData(const rt::Value& arr);
    // The server opens the lowest locked cell, whichever was touched.
    static void openBagCell(int page, int index, EquipCallBack callBack);
    static void tidyBag();
    static bool chechHasGood();
    static void clickTypeTrait(int id, HarvestCallBack callBack);
    static void openHouseArr(int type, HarvestCallBack callBack);
    static void clickPickTrait(int id, HarvestCallBack callBack);
    static void sellTrait(HarvestCallBack callBack);
    static void allPickTrait(HarvestCallBack callBack);
    // flag 2 sells from the bag (equip form), any other from the harvest
    // list (harvest form).
    static void saleTrait(int id, int flag, SaleCallBack callBack);
    // Whether the value is a trait record.
    static bool isRecord(const rt::Value& record);

    static void reset();

private:
    static void onLoginBag(const rt::Value& arr);
    static void formatTraitBagDataPack();
    static void listenLoginBag(bool on);
    static void afterRefresh(std::function<void()> done);
    static std::string soldText(int price);
    static int priceOf(const rt::Value& record);
};
