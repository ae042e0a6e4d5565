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
    // The candidates of a swallow are in; payload true for a worn eater.
    static constexpr EventName EAT_FRAME_DOOR_EVENT = "partner_trait_eat_frame_door_event";
    // A swallow was applied; payload true.
    static constexpr EventName EAT_OVER_UPDATE_EVENT = "partner_trait_eat_over_update_event";
    // A worn trait came off onto a bag cell holding another trait, which the
    // equip screen then wears; payload that trait's id.
    static constexpr EventName FIX_EVENT = "partner_trait_fix_event";
    static constexpr int WEEK_TYPE = 42;
    static constexpr int PAGE_CELLS = 16;
    static constexpr int HOUSES = 5;
    // A bag state claiming more cells than this is malformed.
    static constexpr int MAX_CELLS = 4096;
    static constexpr int GROOVES = 8;
    // A groove set: [set id, partner server id, groove 1 .. groove 8].
    static constexpr int GROOVE_SET_SIZE = 2 + GROOVES;
    static constexpr int LOCKED = -1;
    static constexpr int EMPTY = 0;
    static constexpr int EXP_ONLY_TYPE = 41;
    static constexpr int EAT_PAGE_CELLS = 18;
    static constexpr int OVER_LEVEL_LIMIT = 200;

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
    // Each partner's groove set under its server id.
    static inline std::unordered_map<int, rt::Value> mateEquipTrait;
    // Element n - 1 is the ingot price of unlocking groove n; rows 40 to 47
    // of the price table.
    static inline std::array<int, GROOVES> OPEN_GROOVE_COST{};
    // The bag traits the server offers to the current eater, in its order,
    // and as pages of EAT_PAGE_CELLS held cells.
    static inline std::vector<rt::Value> traitEatFrameBagData;
    static inline std::vector<std::vector<Cell>> traitEatFrameBagDataPack;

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

    // Grooves. A set id names the set in requests; the partner screens name
    // the partner.
    static void returnLoginTraitEquipData(const rt::Value& arr);
    // -1 when the partner wears a trait, else its set id; 0 without a set.
    static int checkIsEmptyTrait(int mateId);
    // The set of that id; null when none.
    static rt::Value grooveSetById(int setId);
    static void fixTrait(const rt::Value& currentMate, int traitId, EquipCallBack callBack);
    // With a page and a cell, the trait comes off into that cell.
    static void unFixTrait(int mateId, int traitId, EquipCallBack callBack, int tileId = -1, int index = -1);
    // The bag trait fromTitleId in cell (currTileId, targetId) and the worn
    // trait titleId change places.
    static void moveBagToEquip(const rt::Value& currentMate, const rt::Value& titleId,
                               const rt::Value& fromTitleId, EquipCallBack callBack, int currTileId,
                               int targetId);
    // The worn trait toTitleId dropped on the cell holding the bag trait titleId.
    static void moveEquipToBag(const rt::Value& currentMate, const rt::Value& titleId,
                               const rt::Value& toTitleId, EquipCallBack callBack, int currTileId,
                               int targetId);
    // The server opens the lowest locked groove, whichever was touched.
    static void unlockEquipGroove(int mateId, EquipCallBack callBack);
    static void equipMoveTrait(const rt::Value& traitObj, const rt::Value& currentMate, int traitId,
                               int beginIndex, int toIndex, EquipCallBack callBack);

    // Swallowing: the candidates for an eater in the bag or worn, then the
    // swallow by quality (1 takes green, blue, purple) or by chosen ids.
    static void openEatFrame(int traitId, EquipCallBack callBack);
    static void eatFrameDoor(int grooveId, int traitId, EquipCallBack callBack);
    static void bagOneKeyEat(const rt::Value& traitObj, int traitId, int green, int blue, int purple,
                             EquipCallBack callBack);
    static void equipOneKeyEat(const rt::Value& traitObj, int id, int traitId, int green, int blue,
                               int purple, EquipCallBack callBack);
    static void bagSelectEat(const rt::Value& traitObj, int traitId, const std::vector<int>& selectList,
                             EquipCallBack callBack);
    static void equipSelectEat(const rt::Value& traitObj, int id, int traitId,
                               const std::vector<int>& victimList, EquipCallBack callBack);
    // What a trait is worth when it is swallowed.
    static int getExpNumByOne(const rt::Value& traitObj);
    // Whether the victims carry the eater 200 or more past its type's top level.
    static bool checkOverLevel(const rt::Value& traitObj, const std::vector<rt::Value>& list);

    static void reset();

private:
    static void onLoginBag(const rt::Value& arr);
    static void formatTraitBagDataPack();
    static void listenLoginBag(bool on);
    static void afterRefresh(std::function<void()> done);
    static std::string soldText(int price);
    static int priceOf(const rt::Value& record);

    static void listenLoginGrooves(bool on);
    static void onLoginGrooves(const rt::Value& arr);
    static void updateMateEquipTrait(const rt::Value& arr);
    static bool isGrooveSet(const rt::Value& set);
    static void storeSet(const rt::Value& set);
    static void formatEatPack();
    static void takeFromBag(int traitId);
    static void putIntoFirstFreeCell(const rt::Value& record);
    static void exchange(const rt::Value& set, const rt::Value& worn, const rt::Value& bag, int page,
                         int cell);
    static void onCandidates(const rt::Value& reply, bool worn, const EquipCallBack& callBack);
    static void eatReply(std::string_view event, const rt::Value& traitObj,
                         std::function<std::vector<int>()> victims, bool byQuality, EquipCallBack callBack);
};
