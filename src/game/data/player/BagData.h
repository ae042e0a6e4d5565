#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/vo/GoodsVO.h"
#include "game/data/vo/ItemVO.h"
#include "runtime/value/Value.h"

// The player's one bag: a single array of cells holding every good carried
// and not worn (item stacks, equipment, partner equipment). Cells 0 to
// maxNum - 1 are the normal area; behind it lies the temporary area, where
// goods that arrived while the normal area was full wait to be taken. A cell
// holds a good or nothing: an empty cell below maxNum is a free normal cell
// ("null"), one at maxNum or above a free temporary cell ("false", drawn as a
// lock by the grid). The array's length is always a multiple of PAGE_SIZE and
// at least one free temporary cell exists once the size push has arrived.
//
// The bag is rebuilt at each login from the server's pushes: the size push
// first, then the goods from ItemData, EquData and MateEquipData, which place
// them here. Screens redraw on UPDATE (true for a whole rebuild, false for a
// single change).
class BagData {
public:
    static constexpr EventName UPDATE = "bag_data_update";
    static constexpr int PAGE_SIZE = 16;
    // The normal area opens by rows of ROW cells up to MAX_ROWS rows.
    static constexpr int ROW = 4;
    static constexpr int MAX_ROWS = 28;

    // The smithy picker's list kinds.
    static constexpr int STREN = 1;
    static constexpr int WASH = 2;
    static constexpr int GILD = 3;
    static constexpr int INLAY = 4;
    static constexpr int GEM_CHANGE = 5;

    static inline std::vector<std::shared_ptr<GoodsVO>> data;
    static inline int maxNum = 0;
    static inline int nullNum = 0;
    static inline int falseNum = 0;
    // The smithy picker's goods for its current tab; may hold null holes.
    static inline std::vector<std::shared_ptr<GoodsVO>> smithyData;

    // Starts a login: empties the bag, joins the start-up barrier and waits
    // once for the size push.
    static void init();
    // Empties everything without joining the barrier, as a new process would.
    static void reset();
    // The size push: the normal area becomes size free cells, followed by a
    // page of free temporary cells. Goods already placed are placed again.
    static void setSize(int size);

    // Opens the next row of four normal cells; callBack runs on the reply,
    // whatever it says, so a busy indicator raised for it always goes.
    static void openNum(std::function<void()> callBack = nullptr);
    // The price in ingots of the next row.
    static int getOpenRmb();
    // Whether another row may still be opened.
    static bool canOpenRow() { return maxNum / ROW < MAX_ROWS; }

    // Places equipment or partner equipment by its state: a normal piece
    // into cell index when that normal cell is free, else the first free
    // normal cell; a temporary piece into the first free temporary cell.
    static bool inBagEqu(const std::shared_ptr<GoodsVO>& piece, int index = -1);
    static bool inBagMateEqu(const std::shared_ptr<GoodsVO>& piece, int index = -1) {
        return inBagEqu(piece, index);
    }
    // Merges an item record (the total count of one item in one state) into
    // the stacks of that item and state.
    static void inBagItem(const std::shared_ptr<ItemVO>& itemVO, bool isInitBag = false);
    // Takes a temporary good into the first free normal cell and asks the
    // server to do the same.
    static void getGoods(const std::shared_ptr<GoodsVO>& goods);
    // g2 takes g1's cell; without g2 the cell is freed.
    static void replaceVO(const std::shared_ptr<GoodsVO>& g1, const std::shared_ptr<GoodsVO>& g2 = nullptr);
    // Swaps two normal cells; refuses with a message when either is not one.
    static void interchange(int id1, int id2);
    // Sells num items of a stack at once, before the server answers; false,
    // and nothing sent, for a count outside 1 to the stack's count or a stack
    // that is not in the bag.
    static bool sell(const std::shared_ptr<ItemVO>& itemVO, int num = 1);

    // Count one more free cell, for callers that emptied a cell themselves.
    static void setNullNum() { ++nullNum; }
    static void setFalseNum() { ++falseNum; }
    // Frees the cell that holds goods, if any, and counts it in its area.
    static void setNullNum(const std::shared_ptr<GoodsVO>& goods) { freeCell(goods); }
    static void setFalseNum(const std::shared_ptr<GoodsVO>& goods) { freeCell(goods); }
    // Unless b, tells the player when the normal area is full.
    static void checkHasEmptyIcon(bool b = false);

    static bool holds(const std::shared_ptr<GoodsVO>& goods) { return indexOf(goods) >= 0; }
    // The cell that holds goods, or -1.
    static int indexOf(const std::shared_ptr<GoodsVO>& goods);
    // Whether cell i is a free temporary (or locked) cell.
    static bool isFalse(size_t i) { return i < data.size() && !data[i] && static_cast<int>(i) >= maxNum; }

    // Sorts each area by kind and rank and closes its holes.
    static void tidy(bool b = false);
    static void createSmithyData(int type);
    static void changeGoods(const std::shared_ptr<GoodsVO>& goods1, const std::shared_ptr<GoodsVO>& goods2);
    static void delSmithyGild();
    static std::vector<std::shared_ptr<ItemVO>> getAllGemList();
    static std::vector<std::shared_ptr<ItemVO>> getQualityUpList();

    // Keeps the temporary area a whole number of pages with a free cell.
    static void updateFalseNum();

private:
    static void onSize(const rt::Value& payload);
    static void onOpenNum(const rt::Value& payload, const std::function<void()>& callBack);
    static void freeCell(const std::shared_ptr<GoodsVO>& goods);
    // Takes a free cell of the area and returns its index.
    static int takeNormalCell();
    static int takeTemporaryCell();
    static void place(const std::shared_ptr<GoodsVO>& goods, bool temporary, int index = -1);

    static inline bool isSellTemp = false;
    static inline bool received_ = false;
};
