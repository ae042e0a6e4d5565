/*
 * Lays the player's goods out in one grid, data: the first maxNum cells are the normal bag, the
 * cells after them the temporary area. nullNum and falseNum count the free cells of the two parts,
 * so code that fills or empties a cell must keep the matching counter in step, as place and
 * freeCell do. The size message builds the grid and goods are then placed in it; sales, moves and
 * sorting change it without waiting for the server. The UPDATE event tells listeners of changes,
 * and smithyData is a separate list for the smithy.
 */
#include "game/data/player/BagData.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/system/QvConfig.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/player/BagSort.h"
#include "game/data/player/EquData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/MateEquipData.h"
#include "game/data/table/EquQualityUpTable.h"
#include "game/data/table/ItemTable.h"
#include "game/data/vo/EquVO.h"
#include "game/data/vo/MateEquVO.h"
#include "game/manager/store/DataManager.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/BagPack.h"
#include "game/server/pack/EquPack.h"
#include "game/server/pack/ItemPack.h"
#include "runtime/io/Log.h"

namespace {

constexpr int MSG_BAG_FULL = 34;
constexpr int MSG_IN_TEMPORARY = 35;
constexpr int MSG_LOCKED = 36;
constexpr int MSG_SELL = 37;
constexpr int MSG_SILVER = 38;
constexpr int MSG_INGOTS = 39;
constexpr int MSG_SOLD = 40;
constexpr int MSG_TO_TEMPORARY = 41;
constexpr int MSG_OPEN_ROW = 33;

constexpr int GEM = 6;
constexpr int SELL_RMB = 2;
constexpr int SELL_SILVER = 3;
// Far beyond any bag the server makes; a larger size is a damaged push.
constexpr int MAX_SIZE = 4096;

std::string replyEvent(int type) {
    return BagPack::eventOf(type);
}

void dropped(int type, std::string_view why) {
    rt::log("data", "BagData dropped message 1022 type " + std::to_string(type) + ": " + std::string(why));
}

// whole is true after the grid was laid out anew by setSize or tidy, and false otherwise.
void changed(bool whole = false) {
    EventManager::dispatchEvent(BagData::UPDATE, whole);
}

using Stacks = std::vector<std::shared_ptr<ItemVO>>;

// Picks the list by the item's present state, so an item must leave its old list before its state
// changes and join the new one afterwards.
Stacks& stacksOf(const ItemVO& item) {
    auto& lists =
        item.state == GoodsVO::TEMPORARY ? ItemData::temporaryDataTableIdKey : ItemData::dataTableIdKey;
    return lists[item.tableId];
}

}  // namespace

void BagData::init() {
    reset();
    DataManager::addReceiveInitData();
    ReplyWait::once(replyEvent(BagPack::SIZE), &BagData::onSize);
}

void BagData::reset() {
    data.clear();
    smithyData.clear();
    maxNum = nullNum = falseNum = 0;
    isSellTemp = false;
    received_ = false;
}

void BagData::onSize(const rt::Value& payload) {
    if (!payload.isArray() || !payload[0].isInt() || payload[0].toInt() < 0 ||
        payload[0].toInt() > MAX_SIZE) {
        dropped(BagPack::SIZE, "the size is not a whole number from 0 to " + std::to_string(MAX_SIZE));
    } else {
        setSize(payload[0].toInt());
    }
    // Reported even after a bad size, so that a damaged push does not hold up the login; the grid
    // then stays as it was.
    if (!received_) {
        received_ = true;
        DataManager::receiveInitData("BagData");
    }
}

void BagData::setSize(int size) {
    // Goods the server sent before the size (it should not) are kept.
    std::vector<std::shared_ptr<GoodsVO>> early;
    for (const auto& goods : data)
        if (goods) early.push_back(goods);
    // At 0, updateFalseNum below takes its first branch and adds at least one free temporary cell
    // behind the normal ones.
    falseNum = 0;
    maxNum = nullNum = std::max(size, 0);
    data.assign(maxNum, nullptr);
    updateFalseNum();
    for (const auto& goods : early) place(goods, goods->state == GoodsVO::TEMPORARY);
    changed(true);
}

// Keeps two rules: the grid's length is a whole number of pages, and the temporary area has at
// least one free cell. r is the number of cells on an unfinished last page. With no free cell the
// page is filled up, or a whole page is added when r is 0. With more than r free cells, r of them
// are removed; with fewer, the page is filled up instead.
void BagData::updateFalseNum() {
    const int length = static_cast<int>(data.size());
    const int r = length % PAGE_SIZE;
    if (falseNum <= 0) {
        const int add = PAGE_SIZE - r;
        data.resize(length + add);
        falseNum += add;
    } else if (r != 0 && falseNum > r) {
        // The last r free temporary cells go; goods keep their order.
        int left = r;
        // Walks backwards, so that erasing a cell does not shift those still to be looked at, and
        // stops at maxNum to leave the normal cells alone.
        for (int i = length - 1; i >= maxNum && left > 0; --i) {
            if (data[i]) continue;
            data.erase(data.begin() + i);
            --left;
        }
        falseNum -= r;
    } else if (r != 0) {
        data.resize(length + PAGE_SIZE - r);
        falseNum += PAGE_SIZE - r;
    }
}

void BagData::openNum(std::function<void()> callBack) {
    ReplyWait::once(replyEvent(BagPack::OPEN_NUM),
                    [callBack = std::move(callBack)](const rt::Value& reply) { onOpenNum(reply, callBack); });
    BagPack::openNum();
}

void BagData::onOpenNum(const rt::Value& reply, const std::function<void()>& callBack) {
    if (!reply.isArray() || !reply[1].isNumber()) {
        dropped(BagPack::OPEN_NUM, "the reply is not [x, ingots spent]");
        if (callBack) callBack();
        return;
    }
    if (auto* statistics = QvConfig::dataStatistics.get())
        statistics->useRmb(LanguageConfig::getMsg(MSG_OPEN_ROW), 1, reply[1].toInt());
    // Runs before the row is added, so callBack still sees the old size.
    if (callBack) callBack();
    // The reply carries no result: the row is always granted.
    data.insert(data.begin() + std::min<size_t>(maxNum, data.size()), ROW, nullptr);
    // The new cells went in at the old border: normal goods keep their index, while temporary
    // goods move up by ROW.
    maxNum += ROW;
    nullNum += ROW;
    // The added row can leave the last page unfinished, which this evens out.
    updateFalseNum();
    changed();
}

// Ten for each full page of normal cells; the integer division drops the rest, so two pages and a
// part cost 20.
int BagData::getOpenRmb() {
    return maxNum / PAGE_SIZE * 10;
}

// Compares pointers, not contents: two equal stacks are different goods here.
int BagData::indexOf(const std::shared_ptr<GoodsVO>& goods) {
    if (!goods) return -1;
    auto found = std::find(data.begin(), data.end(), goods);
    return found == data.end() ? -1 : static_cast<int>(found - data.begin());
}

// Reserves the first free normal cell: the count goes down here, but the cell stays empty until
// the caller fills it. Returns -1, with nothing counted, when there is none.
int BagData::takeNormalCell() {
    for (int i = 0; i < maxNum && i < static_cast<int>(data.size()); ++i) {
        if (data[i]) continue;
        --nullNum;
        return i;
    }
    return -1;
}

// Reserves the first free temporary cell, which the caller must fill. Counting down first lets
// updateFalseNum see that the last free cell is going. This works on an empty grid too: falseNum
// goes from 0 to -1, a page is added and PAGE_SIZE - 1 free cells remain counted.
int BagData::takeTemporaryCell() {
    --falseNum;
    // Appends a page when the last free cell is being taken.
    updateFalseNum();
    for (size_t i = maxNum; i < data.size(); ++i)
        if (!data[i]) return static_cast<int>(i);
    return -1;
}

void BagData::place(const std::shared_ptr<GoodsVO>& goods, bool temporary, int index) {
    int cell = -1;
    if (!temporary) {
        // A wanted index is honoured only when it is a free normal cell; otherwise the first free
        // one is taken.
        if (index >= 0 && index < maxNum && static_cast<size_t>(index) < data.size() && !data[index]) {
            --nullNum;
            cell = index;
        } else {
            cell = takeNormalCell();
        }
        // The server sends what does not fit as temporary; should a normal
        // good find no room all the same, it waits in the temporary area
        // rather than being lost.
        if (cell < 0)
            rt::log("data", "BagData: no free normal cell, a normal good goes to the temporary area");
    }
    // A normal good that lands here keeps its state, so the state of a good does not prove which
    // area it is in.
    if (cell < 0) cell = takeTemporaryCell();
    if (cell >= 0) data[cell] = goods;
}

// A piece already in the grid is refused, as it would otherwise take up two cells.
bool BagData::inBagEqu(const std::shared_ptr<GoodsVO>& piece, int index) {
    if (!piece || holds(piece)) return false;
    place(piece, piece->state == GoodsVO::TEMPORARY, index);
    changed();
    return true;
}

// The record's num is the item's total in its area, not an addition. It is spread over the
// existing stacks in order, then over new ones. With 99 to a stack and stacks of 99 and 20, a
// total of 250 gives 99, 99 and a new stack of 52; a total of 10 leaves 10 in the first and frees
// the second.
void BagData::inBagItem(const std::shared_ptr<ItemVO>& itemVO, bool isInitBag) {
    if (!itemVO) return;
    const bool temporary = itemVO->state == GoodsVO::TEMPORARY;
    if (temporary && !isInitBag) {
        // sell sets the flag when a whole temporary stack goes; it holds back the notice once, for
        // the next temporary record.
        if (isSellTemp) {
            isSellTemp = false;
        } else {
            Message::show(LanguageConfig::getMsg(MSG_IN_TEMPORARY));
        }
    }
    const ItemTableVO* row = ItemTable::getTableVO(itemVO->tableId);
    // 0 means no limit per stack, and the first stack then takes the whole total. An item without
    // a table row is treated the same way.
    const int k = row ? std::max(row->maxNum, 0) : 0;
    int n = std::max(itemVO->num, 0);
    // No bag holds that many stacks; such a count is a damaged record, and
    // following it would make millions of cells.
    if (k != 0 && n / k > MAX_SIZE) {
        rt::log("data", "BagData dropped the record of item " + std::to_string(itemVO->tableId) +
                            ": a count of " + std::to_string(n) + " is more stacks than a bag holds");
        return;
    }
    Stacks& old = stacksOf(*itemVO);
    Stacks kept;
    for (const auto& stack : old) {
        if (!stack) continue;
        if (n == 0) {
            freeCell(stack);
            if (stack->state == GoodsVO::TEMPORARY) updateFalseNum();
            if (!isInitBag) checkHasEmptyIcon();
            continue;
        }
        stack->num = (k == 0 || n <= k) ? n : k;
        n -= stack->num;
        kept.push_back(stack);
    }
    // Strictly greater, so a remainder of exactly k is left to the step below, which puts itemVO
    // itself in the grid as the last stack.
    while (k != 0 && n > k) {
        auto stack = std::make_shared<ItemVO>();
        stack->tableId = itemVO->tableId;
        stack->num = k;
        stack->state = itemVO->state;
        stack->time = itemVO->time;
        place(stack, temporary);
        n -= k;
        kept.push_back(stack);
    }
    if (n != 0) {
        itemVO->num = n;
        place(itemVO, temporary);
        if (!temporary && !isInitBag) checkHasEmptyIcon();
        kept.push_back(itemVO);
    }
    // Stacks that got nothing are not in kept, so they leave the item's list here.
    stacksOf(*itemVO) = std::move(kept);
    changed();
}

// Warns when no normal cell is free; passing true silences it.
void BagData::checkHasEmptyIcon(bool b) {
    if (!b && nullNum <= 0) Message::show(LanguageConfig::getMsg(MSG_TO_TEMPORARY));
}

// Moves a good from the temporary area to the first free normal cell and tells the server. Goods
// in another state, or not in the grid, are ignored.
void BagData::getGoods(const std::shared_ptr<GoodsVO>& taken) {
    // Held here: taken may refer to the very cell that is emptied below.
    const std::shared_ptr<GoodsVO> goods = taken;
    if (!goods || goods->state != GoodsVO::TEMPORARY) return;
    const int from = indexOf(goods);
    if (from < 0) return;
    if (nullNum <= 0) {
        Message::show(LanguageConfig::getMsg(MSG_BAG_FULL));
        return;
    }
    const int to = takeNormalCell();
    if (to < 0) {
        ++nullNum;
        Message::show(LanguageConfig::getMsg(MSG_BAG_FULL));
        return;
    }
    ++falseNum;
    data[from] = nullptr;
    data[to] = goods;
    if (auto equ = std::dynamic_pointer_cast<EquVO>(goods)) {
        equ->state = GoodsVO::NORMAL;
        EquPack::getEqu(equ->serverId);
    } else if (auto mate = std::dynamic_pointer_cast<MateEquVO>(goods)) {
        mate->state = GoodsVO::NORMAL;
        MateEquipData::getMateEquOfTemp(mate);
    } else if (auto item = std::dynamic_pointer_cast<ItemVO>(goods)) {
        // stacksOf goes by state, so the old list is fetched while the state is still TEMPORARY
        // and the new one once it is NORMAL.
        Stacks& temporary = stacksOf(*item);
        temporary.erase(std::remove(temporary.begin(), temporary.end(), item), temporary.end());
        item->state = GoodsVO::NORMAL;
        stacksOf(*item).push_back(item);
        ItemPack::getItem(item->tableId, item->num);
    }
    // The grid redraws on the record the server sends back for the good.
}

void BagData::freeCell(const std::shared_ptr<GoodsVO>& goods) {
    const int cell = indexOf(goods);
    if (cell < 0) return;
    data[cell] = nullptr;
    // The position and not the state picks the counter, because place may have put a normal good
    // in the temporary area.
    if (cell < maxNum) {
        ++nullNum;
    } else {
        ++falseNum;
    }
}

void BagData::replaceVO(const std::shared_ptr<GoodsVO>& cellGoods, const std::shared_ptr<GoodsVO>& g2) {
    // Held here: the caller's pointer may be the very cell that is freed.
    const std::shared_ptr<GoodsVO> g1 = cellGoods;
    const int cell = indexOf(g1);
    if (cell < 0) return;
    // One good in place of another leaves the number of free cells as it was, so only the removal
    // touches a counter.
    if (g2) {
        data[cell] = g2;
    } else {
        freeCell(g1);
    }
    changed();
}

void BagData::interchange(int id1, int id2) {
    // Both cells must lie in the normal bag. Either may be empty: the swap moves the gap within
    // the same area, so nullNum stays right.
    if (id1 < 0 || id2 < 0 || id1 >= maxNum || id2 >= maxNum ||
        static_cast<size_t>(std::max(id1, id2)) >= data.size()) {
        Message::show(LanguageConfig::getMsg(MSG_LOCKED));
        return;
    }
    std::swap(data[id1], data[id2]);
    changed();
}

bool BagData::sell(const std::shared_ptr<ItemVO>& stack, int num) {
    // Held here: the caller's pointer may be the list entry that goes below.
    const std::shared_ptr<ItemVO> itemVO = stack;
    if (!itemVO || num < 1 || num > itemVO->num || !holds(itemVO)) {
        rt::log("data",
                "BagData: refused to sell " + std::to_string(num) + " of a stack not held or smaller");
        return false;
    }
    ItemPack::sell(itemVO->tableId, num, itemVO->state);
    // Selling 5 of a stack of 20 leaves 15 in the same cell; selling all 20 takes the stack out of
    // its list and frees the cell. Neither waits for the server's answer.
    if (num == itemVO->num) {
        Stacks& list = stacksOf(*itemVO);
        list.erase(std::remove(list.begin(), list.end(), itemVO), list.end());
        if (itemVO->state == GoodsVO::TEMPORARY) isSellTemp = true;
        freeCell(itemVO);
    } else {
        itemVO->num -= num;
    }
    if (auto* statistics = QvConfig::dataStatistics.get())
        statistics->useItem(LanguageConfig::getMsg(MSG_SELL), itemVO->tableId, num);
    // sellGold is the price of one: at 30 each, 5 sold show 150. Without a row the text shows 0
    // and no currency.
    const ItemTableVO* row = ItemTable::getTableVO(itemVO->tableId);
    std::string text = LanguageConfig::getMsg(MSG_SOLD) + " " + std::to_string(row ? row->sellGold * num : 0);
    if (row && row->sellType == SELL_SILVER) text += " " + LanguageConfig::getMsg(MSG_SILVER);
    if (row && row->sellType == SELL_RMB) text += " " + LanguageConfig::getMsg(MSG_INGOTS);
    Message::show(text);
    changed();
    return true;
}

// Sorts each area by itself and closes its gaps. Goods are divided by the cell they are in, so
// none crosses the border, and nullNum needs no change because as many normal cells are filled as
// before.
void BagData::tidy(bool /*b*/) {
    std::vector<std::shared_ptr<GoodsVO>> normal;
    std::vector<std::shared_ptr<GoodsVO>> temporary;
    for (size_t i = 0; i < data.size(); ++i) {
        if (!data[i]) continue;
        (static_cast<int>(i) < maxNum ? normal : temporary).push_back(data[i]);
    }
    std::stable_sort(normal.begin(), normal.end(), &BagSort::before);
    std::stable_sort(temporary.begin(), temporary.end(), &BagSort::before);
    data = std::move(normal);
    data.resize(std::max<size_t>(maxNum, data.size()));
    data.insert(data.end(), temporary.begin(), temporary.end());
    // The temporary goods now stand without gaps, so that area has no free cell until
    // updateFalseNum adds some.
    falseNum = 0;
    updateFalseNum();
    changed(true);
}

// Builds the list for one smithy task, with equipment ahead of the stones or gems that go with it.
// A type not named here leaves the list empty.
void BagData::createSmithyData(int type) {
    smithyData.clear();
    auto append = [](const auto& list) { smithyData.insert(smithyData.end(), list.begin(), list.end()); };
    switch (type) {
        case STREN:
            append(EquData::getAllEquList());
            append(MateEquipData::getAllMateEquList());
            break;
        case WASH:
            append(EquData::getAllEquList());
            break;
        case GILD:
            append(EquData::getAllEquList());
            append(getQualityUpList());
            break;
        case INLAY:
            append(EquData::getAllEquList());
            append(getAllGemList());
            break;
        case GEM_CHANGE:
            append(getAllGemList());
            break;
        default:
            break;
    }
}

void BagData::changeGoods(const std::shared_ptr<GoodsVO>& goods1, const std::shared_ptr<GoodsVO>& goods2) {
    // goods2 takes over the position of goods1, so the list keeps its order; when goods1 is not
    // listed, goods2 goes to the end.
    auto found = std::find(smithyData.begin(), smithyData.end(), goods1);
    if (found != smithyData.end()) {
        *found = goods2;
    } else {
        smithyData.push_back(goods2);
    }
}

void BagData::delSmithyGild() {
    // Ends one past the last piece of equipment: with two pieces followed by three stones it is 2,
    // so the stones are cut off and the present ones appended. This relies on the order
    // createSmithyData gives the GILD list.
    size_t keep = 0;
    for (size_t i = 0; i < smithyData.size(); ++i)
        if (std::dynamic_pointer_cast<EquVO>(smithyData[i])) keep = i + 1;
    smithyData.resize(keep);
    const auto stones = getQualityUpList();
    smithyData.insert(smithyData.end(), stones.begin(), stones.end());
}

namespace {

// Walks only the normal cells, so goods in the temporary area are not offered; items without a
// table row are left out as well.
std::vector<std::shared_ptr<ItemVO>> normalItems(const std::function<bool(const ItemTableVO&)>& pick) {
    std::vector<std::shared_ptr<ItemVO>> list;
    for (int i = 0; i < BagData::maxNum && static_cast<size_t>(i) < BagData::data.size(); ++i) {
        auto item = std::dynamic_pointer_cast<ItemVO>(BagData::data[i]);
        if (!item) continue;
        const ItemTableVO* row = ItemTable::getTableVO(item->tableId);
        if (row && pick(*row)) list.push_back(item);
    }
    return list;
}

}  // namespace

std::vector<std::shared_ptr<ItemVO>> BagData::getAllGemList() {
    return normalItems([](const ItemTableVO& row) { return row.mainType == GEM; });
}

// The stones are chosen by id from the quality table's own list, not by their main type as gems
// are.
std::vector<std::shared_ptr<ItemVO>> BagData::getQualityUpList() {
    return normalItems([](const ItemTableVO& row) {
        const auto& ids = EquQualityUpTable::NEED_ITEM_ID;
        return std::find(ids.begin(), ids.end(), row.id) != ids.end();
    });
}
