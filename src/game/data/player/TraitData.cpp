/*
 * Mirrors the player's traits in three places, the bag, the harvest cells and the equipped set,
 * and turns server replies into state changes and toast texts. The full bag state arrives through
 * returnLoginTraitBagData, at login and again after an accepted quick sell or pick. Single actions
 * instead patch the local lists when the server answers 0. traitBagData is the plain list of bag
 * records, and formatTraitBagDataPack lays it out as pages of cells. Requests register their reply
 * wait before they are sent, and callbacks may be empty.
 */
#include "game/data/player/TraitData.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/table/TraitTable.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/TraitBagPack.h"
#include "game/server/pack/TraitEquipPack.h"
#include "game/server/pack/TraitPack.h"
#include "runtime/io/Log.h"

namespace {

constexpr int MSG_OPENED = 227;
constexpr int MSG_HARVEST_FULL = 229;
constexpr int MSG_BAG_FULL = 230;
constexpr int MSG_UNWANTED = 231;
constexpr int MSG_NOT_IN_HARVEST = 232;
constexpr int MSG_PICKED = 233;
constexpr int MSG_BAG_FULL_NOW = 234;
constexpr int MSG_SOLD = 235;
constexpr int MSG_SALE_NOT_IN_HARVEST = 236;
constexpr int MSG_SALE_NOT_IN_BAG = 237;
constexpr int MSG_NO_JUNK = 238;
constexpr int MSG_NOTHING_TO_PICK = 239;
constexpr int MSG_ALL_PICKED = 240;
constexpr int MSG_SILVER = 38;
constexpr int MSG_GOT = 99991;

std::string traitEvent(int type) {
    return TraitPack::eventOf(type);
}

std::string bagEvent(int type) {
    return TraitBagPack::eventOf(type);
}

// A reply without a leading number gives -100, which matches none of the handled codes and so can
// never pass for the success code 0.
int codeOf(const rt::Value& reply) {
    return reply[0].isNumber() ? reply[0].toInt() : -100;
}

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

// The price grows by one base cost per page begun: exactly PAGE_CELLS unlocked cells cost one
// base, one cell more costs two, and 0 cells cost 0. The division must be in double, or it would
// round down before ceil sees it.
int costFor(int unlocked) {
    return static_cast<int>(std::ceil(unlocked / static_cast<double>(TraitData::PAGE_CELLS))) *
           TraitData::OPEN_BAG_BASE_COST;
}

// Drops and logs malformed entries, so the code that reads the kept records by index can rely on
// their first five values being ints.
std::vector<rt::Value> records(const rt::Value& list) {
    std::vector<rt::Value> out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (TraitData::isRecord(list[i])) {
            out.push_back(list[i]);
        } else {
            rt::log("data", "TraitData dropped trait record " + std::to_string(i));
        }
    }
    return out;
}

void setHouses(const rt::Value& houses) {
    // The list replaces the old state entirely, so a house it does not name becomes closed. House
    // 3 opens index 2; numbers outside 1 to HOUSES are skipped.
    TraitData::openedHouseArr.fill(false);
    for (size_t i = 0; i < houses.size(); ++i) {
        const int house = houses[i].toInt();
        if (houses[i].isInt() && house >= 1 && house <= TraitData::HOUSES)
            TraitData::openedHouseArr[house - 1] = true;
    }
}

}  // namespace

// A record starts with five ints: the id at 0, then at 1 and 2 the two keys of its TraitTable row.
// The id may be 0 but not negative.
bool TraitData::isRecord(const rt::Value& record) {
    if (!record.isArray() || record.size() < 5) return false;
    for (size_t i = 0; i < 5; ++i)
        if (!record[i].isInt()) return false;
    return record[0].toInt() >= 0;
}

void TraitData::init() {
    traitBagData.clear();
    traitBagDataById.clear();
    traitBagDataPack.clear();
    traitTempData.clear();
    traitEquipData.clear();
    mateEquipTrait.clear();
    traitEatFrameBagData.clear();
    traitEatFrameBagDataPack.clear();
    // Only the first house counts as open until the server's list arrives.
    openedHouseArr = {true, false, false, false, false};
    listenLoginBag(true);
    listenLoginGrooves(true);
    // Set updates are taken for the life of the process; the hub refuses a
    // second registration of the same callback.
    EventManager::addEventListener(TraitEquipPack::eventOf(TraitEquipPack::UPDATE_EQUIP_TRAIT),
                                   rt::listener(&TraitData::updateMateEquipTrait));
}

void TraitData::reset() {
    // init clears the lists but also subscribes, so it has to run before the removals below; the
    // other order would leave the listeners in place.
    init();
    listenLoginBag(false);
    listenLoginGrooves(false);
    EventManager::removeEventListener(TraitEquipPack::eventOf(TraitEquipPack::UPDATE_EQUIP_TRAIT),
                                      rt::listener(&TraitData::updateMateEquipTrait));
    OPEN_GROOVE_COST.fill(0);
    traitBaglockNumber = traitBagMaxNumber = 0;
    OPEN_BAG_BASE_COST = OPEN_BAG_COST = 0;
}

void TraitData::listenLoginBag(bool on) {
    if (on) {
        EventManager::addEventListener(traitEvent(TraitPack::LOGIN_BAG_TRAIT),
                                       rt::listener(&TraitData::onLoginBag));
    } else {
        EventManager::removeEventListener(traitEvent(TraitPack::LOGIN_BAG_TRAIT),
                                          rt::listener(&TraitData::onLoginBag));
    }
}

void TraitData::onLoginBag(const rt::Value& arr) {
    returnLoginTraitBagData(arr);
}

// Takes over a full state: bag records at 0, harvest at 1, equipped at 2, unlocked cells at 5,
// total cells at 6 and open houses at 7. It serves one message per subscription, so sellTrait and
// allPickTrait subscribe again before they ask for a refresh.
void TraitData::returnLoginTraitBagData(const rt::Value& arr) {
    listenLoginBag(false);
    // The counts must satisfy 0 <= unlocked <= total <= MAX_CELLS: 30 of 20 is refused, and the
    // upper bound limits how many cells the grid can grow to.
    const bool counts = arr[5].isInt() && arr[6].isInt() && arr[5].toInt() >= 0 &&
                        arr[5].toInt() <= arr[6].toInt() && arr[6].toInt() <= MAX_CELLS;
    if (!arr.isArray() || !counts || !arr[0].isArray() || !arr[1].isArray() || !arr[2].isArray()) {
        rt::log("data", "TraitData dropped message 1099 type 1: the bag state is malformed");
        return;
    }
    traitBagMaxNumber = arr[6].toInt();
    // Despite its name, this is the number of unlocked cells.
    traitBaglockNumber = arr[5].toInt();
    OPEN_BAG_COST = costFor(traitBaglockNumber);
    traitBagData = records(arr[0]);
    // Needs both counts and the bag list, so it runs after all three are set.
    formatTraitBagDataPack();
    traitBagDataById.clear();
    for (const rt::Value& record : traitBagData) traitBagDataById[record[0].toInt()] = record;
    traitTempData = records(arr[1]);
    for (const rt::Value& record : records(arr[2])) traitEquipData[record[0].toInt()] = record;
    setHouses(arr[7]);
    // Fired last, because afterRefresh waits for this event and its callbacks expect the new
    // state.
    EventManager::dispatchEvent(ALL_PICK_F5_VIEW_EVENT, false);
}

// Lays the bag out from its first cell: state 1 holds a record, 0 is open and empty, -1 is locked.
// With 3 records, 5 unlocked and 8 in total, cells 0 to 2 are filled, 3 and 4 empty, 5 to 7
// locked. Any gaps or arrangement left in the grid by saleTrait or tidyBag are overwritten.
void TraitData::formatTraitBagDataPack() {
    for (int i = 0; i < traitBagMaxNumber; ++i) {
        const size_t page = i / PAGE_CELLS;
        const size_t cell = i % PAGE_CELLS;
        if (traitBagDataPack.size() <= page) traitBagDataPack.resize(page + 1);
        auto& cells = traitBagDataPack[page];
        if (cells.size() <= cell) cells.resize(cell + 1);
        if (static_cast<size_t>(i) < traitBagData.size()) {
            cells[cell] = {1, traitBagData[i]};
        } else if (i < traitBaglockNumber) {
            cells[cell] = {0, rt::Value::null()};
        } else {
            cells[cell] = {-1, rt::Value::null()};
        }
    }
}

void TraitData::openBagCell(int /*page*/, int /*index*/, EquipCallBack callBack) {
    ReplyWait::once(bagEvent(TraitBagPack::OPEN_BAG_CELL),
                    [callBack = std::move(callBack)](const rt::Value& reply) {
                        const int n = reply[1].toInt();
                        // The reply's second value is the new number of unlocked cells. Zero, or
                        // more than the bag can have, is treated as a refusal and changes nothing.
                        if (codeOf(reply) != 0 || !reply[1].isInt() || n < 1 || n > traitBagMaxNumber) {
                            if (callBack) callBack("", false, false, false);
                            return;
                        }
                        traitBaglockNumber = n;
                        OPEN_BAG_COST = costFor(n);
                        // The count starts at 1 and the cells at 0, so the cell just opened is
                        // number n - 1. The price for the next one has already been worked out
                        // from the new count.
                        const size_t page = (n - 1) / PAGE_CELLS;
                        const size_t cell = (n - 1) % PAGE_CELLS;
                        if (page < traitBagDataPack.size() && cell < traitBagDataPack[page].size())
                            traitBagDataPack[page][cell] = {0, rt::Value::null()};
                        if (callBack) callBack(msg(MSG_OPENED), true, false, true);
                    });
    TraitBagPack::openBagCell();
}

// Closes the gaps on each page separately, so no trait changes page. A page with A, empty, B,
// empty, locked becomes A, B, empty, empty, locked. Only the grid changes; traitBagData keeps its
// order.
void TraitData::tidyBag() {
    for (auto& cells : traitBagDataPack) {
        std::vector<rt::Value> held;
        size_t end = 0;
        // Stops at the first locked cell, so that cell and those behind it stay as they are.
        for (; end < cells.size() && cells[end].state != -1; ++end) {
            if (cells[end].state == 1) held.push_back(cells[end].record);
            cells[end] = {0, rt::Value::null()};
        }
        for (size_t i = 0; i < held.size(); ++i) cells[i] = {1, held[i]};
    }
}

// True when the harvest holds a trait of any type but WEEK_TYPE, the type that a quick sell counts
// as sold; an empty harvest gives false.
bool TraitData::chechHasGood() {
    return std::any_of(traitTempData.begin(), traitTempData.end(),
                       [](const rt::Value& record) { return record[1].toInt() != WEEK_TYPE; });
}

// A trait without a table row counts as 0 instead of stopping the sale text.
int TraitData::priceOf(const rt::Value& record) {
    const TraitTableVO* row = TraitTable::getTableVO(record[1].toInt(), record[2].toInt());
    return row ? row->price : 0;
}

std::string TraitData::soldText(int price) {
    return StringUtil::compose(LanguageConfig::markup(MSG_SOLD), " ", LanguageConfig::markup(MSG_GOT), price,
                               LanguageConfig::markup(MSG_SILVER));
}

// A house number out of range is answered at once, with no request sent. On success the reply
// holds the new trait record at 0 and the full list of open houses at 1.
void TraitData::clickTypeTrait(int id, HarvestCallBack callBack) {
    if (id < 1 || id > HOUSES) {
        if (callBack) callBack(false, false, false, "");
        return;
    }
    ReplyWait::once(
        traitEvent(TraitPack::CLICK_TYPE_TRAIT), [callBack = std::move(callBack)](const rt::Value& reply) {
            if (!isRecord(reply[0]) || !reply[1].isArray()) {
                // [-1]: the harvest cells are full; anything else gains nothing too.
                if (callBack) callBack(false, true, true, codeOf(reply) == -1 ? msg(MSG_HARVEST_FULL) : "");
                return;
            }
            traitTempData.push_back(reply[0]);
            setHouses(reply[1]);
            const TraitTableVO* row = TraitTable::getTableVO(reply[0][1].toInt(), reply[0][2].toInt());
            if (callBack)
                callBack(true, true, true,
                         StringUtil::compose(LanguageConfig::markup(MSG_GOT), row ? row->titleName : ""));
        });
    TraitPack::clickTypeTrait(id);
}

void TraitData::openHouseArr(int type, HarvestCallBack callBack) {
    if (type < 1 || type > HOUSES) {
        if (callBack) callBack(false, false, false, "");
        return;
    }
    ReplyWait::once(traitEvent(TraitPack::OPEN_HOUSE_NUMBER),
                    [type, callBack = std::move(callBack)](const rt::Value& reply) {
                        if (codeOf(reply) != 0) {
                            if (callBack) callBack(false, false, false, "");
                            return;
                        }
                        // The reply names no house, so the one asked for is carried in the
                        // capture; house 2 is index 1.
                        openedHouseArr[type - 1] = true;
                        if (callBack) callBack(true, true, false, msg(MSG_OPENED));
                    });
    TraitPack::openHouseArr(type);
}

void TraitData::clickPickTrait(int id, HarvestCallBack callBack) {
    ReplyWait::once(
        traitEvent(TraitPack::PICK_TRAIT), [id, callBack = std::move(callBack)](const rt::Value& reply) {
            const int code = codeOf(reply);
            std::string text;
            switch (code) {
                case -3:
                    text = msg(MSG_BAG_FULL);
                    break;
                case -2:
                    text = msg(MSG_UNWANTED);
                    break;
                case -1:
                    text = msg(MSG_NOT_IN_HARVEST);
                    break;
                case 1:
                    text = msg(MSG_BAG_FULL_NOW);
                    break;
                case 0:
                    text = msg(MSG_PICKED);
                    break;
                default:
                    break;
            }
            // Only code 0 moves the trait from harvest to bag; the other codes just choose a text.
            if (code == 0) {
                auto found = std::find_if(traitTempData.begin(), traitTempData.end(),
                                          [id](const rt::Value& record) { return record[0].toInt() == id; });
                if (found != traitTempData.end()) {
                    // Copied out first, because erase invalidates the iterator and the record is
                    // still needed twice.
                    rt::Value record = *found;
                    traitTempData.erase(found);
                    traitBagData.push_back(record);
                    traitBagDataById[id] = record;
                    // The grid is built from the list, so the new trait shows only after this
                    // call.
                    formatTraitBagDataPack();
                }
            }
            if (callBack) callBack(code == 0, false, code == 0, text);
        });
    TraitPack::pickTrait(id);
}

// The refreshed state that follows an accepted quick sell or pick has been
// applied when its view event fires; the wait then ends.
void TraitData::afterRefresh(std::function<void()> done) {
    ReplyWait::once(std::string(ALL_PICK_F5_VIEW_EVENT),
                    [done = std::move(done)](const rt::Value&) { done(); });
}

void TraitData::sellTrait(HarvestCallBack callBack) {
    // The refreshed state comes as the login bag message, so its listener has to be back before
    // the request goes out. A refusal removes it again; on success returnLoginTraitBagData does.
    listenLoginBag(true);
    ReplyWait::once(traitEvent(TraitPack::SELL_TRAIT),
                    [callBack = std::move(callBack)](const rt::Value& reply) {
                        if (codeOf(reply) != 0) {
                            listenLoginBag(false);
                            if (callBack)
                                callBack(false, false, false, codeOf(reply) == -1 ? msg(MSG_NO_JUNK) : "");
                            return;
                        }
                        // The sum is taken now because the refresh replaces traitTempData. Two
                        // WEEK_TYPE traits priced 10 and 15 beside one of another type give 25.
                        int price = 0;
                        for (const rt::Value& record : traitTempData)
                            if (record[1].toInt() == WEEK_TYPE) price += priceOf(record);
                        // The text is built at once and kept in the capture; the callback runs
                        // only when the refreshed lists are in place.
                        afterRefresh([callBack, text = soldText(price)] {
                            if (callBack) callBack(true, false, true, text);
                        });
                    });
    TraitPack::sellTrait();
}

void TraitData::allPickTrait(HarvestCallBack callBack) {
    listenLoginBag(true);
    ReplyWait::once(traitEvent(TraitPack::ALL_PICK_TRAIT),
                    [callBack = std::move(callBack)](const rt::Value& reply) {
                        const int code = codeOf(reply);
                        if (code == 0) {
                            // Success is announced after the refresh, not on this reply, so the
                            // screen redraws from the new bag and harvest.
                            afterRefresh([callBack] {
                                if (callBack) callBack(true, false, true, msg(MSG_ALL_PICKED));
                            });
                            return;
                        }
                        listenLoginBag(false);
                        // A code without a text of its own gives an empty string.
                        std::string text;
                        if (code == -4) text = msg(MSG_NOTHING_TO_PICK);
                        if (code == -3) text = msg(MSG_BAG_FULL);
                        if (code == 1) text = msg(MSG_BAG_FULL_NOW);
                        if (callBack) callBack(false, false, false, text);
                    });
    TraitPack::allPickTrait();
}

// Flag 2 sells from the bag, any other value from the harvest. No refresh follows, so the lists
// are patched here, and id and flag are captured because the reply carries only a code.
void TraitData::saleTrait(int id, int flag, SaleCallBack callBack) {
    ReplyWait::once(traitEvent(TraitPack::SALE_TRAIT), [id, flag, callBack = std::move(callBack)](
                                                           const rt::Value& reply) {
        const int code = codeOf(reply);
        std::string text;
        bool ok = false;
        if (code == 0) {
            ok = true;
            int price = 0;
            if (flag == 2) {
                // Only the first cell with this id is emptied. It stays open at state 0 and the
                // other traits keep their places, so the bag on screen does not shift.
                bool holed = false;
                for (auto& cells : traitBagDataPack) {
                    for (auto& cell : cells) {
                        if (!holed && cell.state == 1 && cell.record[0].toInt() == id) {
                            cell = {0, rt::Value::null()};
                            holed = true;
                        }
                    }
                }
                auto found = std::find_if(traitBagData.begin(), traitBagData.end(),
                                          [id](const rt::Value& record) { return record[0].toInt() == id; });
                if (found != traitBagData.end()) {
                    // Priced before erase, while the record is still there; a trait not found
                    // leaves the price at 0.
                    price = priceOf(*found);
                    traitBagData.erase(found);
                }
                traitBagDataById.erase(id);
            } else {
                auto found = std::find_if(traitTempData.begin(), traitTempData.end(),
                                          [id](const rt::Value& record) { return record[0].toInt() == id; });
                if (found != traitTempData.end()) {
                    price = priceOf(*found);
                    traitTempData.erase(found);
                }
            }
            text = soldText(price);
        } else if (code == -1) {
            text = msg(MSG_SALE_NOT_IN_HARVEST);
        } else if (code == -2) {
            text = msg(MSG_SALE_NOT_IN_BAG);
        }
        // The variant holds one of two callback kinds that take the text at opposite ends: first
        // for the equip kind, last for the harvest kind.
        if (const auto* equip = std::get_if<EquipCallBack>(&callBack)) {
            if (*equip) (*equip)(text, ok, false, ok);
        } else if (const auto* harvest = std::get_if<HarvestCallBack>(&callBack)) {
            if (*harvest) (*harvest)(ok, false, ok, text);
        }
    });
    TraitPack::saleTrait(id, flag);
}
