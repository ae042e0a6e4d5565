#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/table/tableVO/ItemTableVO.h"
#include "game/data/vo/ItemVO.h"
#include "runtime/value/Value.h"

class GemLvUpTableVO;

// The model of the player's items: the stack lists of every item in each
// state, counts, the learned gem recipes, item use, gem fusion and change,
// fragment combining and the expiry of temporary stacks. Item records come
// from message 1007 and are merged into the bag (BagData::inBagItem), which
// keeps the lists here current; the client lowers a count by itself only
// when it sells.
class ItemData {
public:
    static constexpr EventName UPDATE = "item_data_update";
    static constexpr EventName GEM_LV_UP_UPDATE = "item_data_gem_lv_up_update";

    static constexpr int ANY_DICE_ID = 121001;
    static constexpr int HORN_ID = 126001;
    static constexpr int FLY_SCROLL = 91001;
    static constexpr int BAG_EXTEND_VOLUME = 127001;
    static constexpr int PARTNER_WASH_VOLUME = 128001;
    // Seconds a temporary stack stays before it expires.
    static constexpr double TEMPORARY_LIFE = 86400;

    using Stacks = std::vector<std::shared_ptr<ItemVO>>;
    // The normal and temporary stacks by item id. An id keeps its (empty)
    // entry after its last stack is used or sold, until the next login.
    static inline std::unordered_map<int, Stacks> dataTableIdKey;
    static inline std::unordered_map<int, Stacks> temporaryDataTableIdKey;
    // The gem item ids whose recipe is learned.
    static inline std::unordered_map<int, bool> gemLvUpData;

    struct Fragment {
        int itemId = 0;
        int itemNum = 0;
    };

    static void init();
    // Empties the model without joining the barrier, as a new process would.
    static void reset();

    // Counts over the normal stacks; temporary stacks do not count.
    static int getItemNum(int itemTableId);
    static int getItemNumFromIdList(std::span<const int> ids);
    static int getItemNumFromFun(const std::function<bool(const ItemVO&)>& fun);

    // 1007/3 [itemTableId, num] when num is above -1, else [itemTableId,
    // value]; callBack gets the reply [code, prizes, text].
    static void useItem(int itemTableId, const rt::Value& value,
                        std::function<void(const rt::Value&)> callBack = nullptr, int num = -1);
    static void useExpDrug(int itemTableId, int partnerServerId, int num,
                           std::function<void(const rt::Value&)> callBack);
    static void gemLvUp(int itemId, std::function<void(const rt::Value&)> callBack);
    static int getGemLvUpNum(const GemLvUpTableVO& row);
    // The refusal of a fusion, or the empty text when it may go.
    static std::string getGemLvUpError(const GemLvUpTableVO& row);
    static void gemChange(int oldId, int newId, std::function<void(const rt::Value&)> callBack);
    static std::string getGemChangeError(int newIconIndex, int needMoney, int id = 0, int oldId = 0,
                                         int gemLv = 1);

    // A stack for icons and tips only, never placed in the bag.
    static std::shared_ptr<ItemVO> getItemVO(int tableId);
    // 0 for an item that is not a fragment; for a fragment 2 when enough are
    // held for a combination, else 1.
    static int isChip(const ItemTableVO* row);
    // The row's name, followed by "fragment" or "scroll remnant" for the
    // fragment kinds; for a missing row, the text that says there is no such
    // item.
    static std::string getItemName(const ItemTableVO* row);
    static std::vector<Fragment> getAllFragment();
    // Combines every fragment that can be combined, then tidies the bag.
    static void Fragments();

    // The expiry check of temporary stacks; schedules the next one.
    static void checkTime();

private:
    static void onAllData(const rt::Value& payload);
    static void onUpdateOne(const rt::Value& payload);
    static void onGemLvUpData(const rt::Value& payload);
    static void onAddGemLvUp(const rt::Value& payload);
    static void nextFragment(std::vector<Fragment> list, size_t at);
    static void endFragments();

    static inline bool received_ = false;
};
