/*
 * Turns the item messages of type 1007 into bag contents and answers counts, refusals and fragment
 * combinations from the stack lists. Incoming records go through ItemVO to BagData::inBagItem, and
 * the queries below read dataTableIdKey afterwards. Requests set up a one-time wait on the reply's
 * event before they send, and leave the stacks alone. Temporary stacks follow their own path:
 * checkTime removes the expired ones and schedules itself for the next. init must run before the
 * first message, since it empties the model and registers the listeners.
 */
#include "game/data/player/ItemData.h"

#include <cmath>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/system/QvConfig.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/BagData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/system/BusyIndicator.h"
#include "game/data/table/GemLvUpTable.h"
#include "game/data/table/ItemTable.h"
#include "game/manager/store/DataManager.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/ItemPack.h"
#include "runtime/io/Log.h"
#include "runtime/loop/Timer.h"

namespace {

constexpr int FRAGMENT = 3;
constexpr int GIFT_PACK = 1;
constexpr int MSG_COMBINE = 1226;
constexpr int MSG_GEM_LV_UP = 166;
constexpr int MSG_NO_GEM = 167;
constexpr int MSG_GEM_CHANGE = 168;
constexpr int MSG_CHOOSE_GEM = 169;
constexpr int MSG_NOT_LEARNED = 170;
constexpr int MSG_RECIPE = 171;
constexpr int MSG_EXPIRED = 172;
constexpr int MSG_NO_SILVER = 99997;
constexpr double TIDY_DELAY_MS = 300;

std::string replyEvent(int type) {
    return ItemPack::eventOf(type);
}

void dropped(int type, std::string_view why) {
    rt::log("data", "ItemData dropped message 1007 type " + std::to_string(type) + ": " + std::string(why));
}

// May be null, so callers test the pointer before they report anything.
BaseDataStatistics* statistics() {
    return QvConfig::dataStatistics.get();
}

const ItemTableVO* rowOf(int id) {
    return ItemTable::getTableVO(id);
}

// Main type 3 alone is not enough, because minor type 1 shares it: a row of 3/1 gives false, one
// of 3/5 gives true. isChip and getAllFragment both rest on this test.
bool isFragment(const ItemTableVO& row) {
    return row.mainType == FRAGMENT && row.minorType != GIFT_PACK;
}

// A list of records: each malformed one is dropped alone.
template <typename Fn>
void forEachRecord(int type, const rt::Value& payload, Fn&& fn) {
    // A payload that is no list skips only the merge. onAllData still tidies, reports to the
    // barrier and checks expiry afterwards.
    if (!payload.isArray()) return dropped(type, "the list is not an array");
    for (size_t i = 0; i < payload.size(); ++i) {
        auto vo = ItemVO::serverDataToVO(payload[i]);
        if (!vo) {
            dropped(type, "record " + std::to_string(i) + " is malformed");
            continue;
        }
        fn(vo);
    }
}

}  // namespace

void ItemData::init() {
    reset();
    DataManager::addReceiveInitData();
    EventManager::addEventListener(replyEvent(ItemPack::RECV_ALL_DATA), rt::listener(&ItemData::onAllData));
    EventManager::addEventListener(replyEvent(ItemPack::UPDATE_ONE), rt::listener(&ItemData::onUpdateOne));
    EventManager::addEventListener(replyEvent(ItemPack::RECV_GEM_LV_UP_DATA),
                                   rt::listener(&ItemData::onGemLvUpData));
    EventManager::addEventListener(replyEvent(ItemPack::ADD_GEM_LV_UP),
                                   rt::listener(&ItemData::onAddGemLvUp));
}

void ItemData::reset() {
    dataTableIdKey.clear();
    temporaryDataTableIdKey.clear();
    gemLvUpData.clear();
    // Drops an expiry check scheduled for the previous contents, which would otherwise still fire
    // on the emptied model.
    TimeManager::remove(rt::listener(&ItemData::checkTime));
    received_ = false;
}

void ItemData::onAllData(const rt::Value& payload) {
    forEachRecord(ItemPack::RECV_ALL_DATA, payload,
                  [](const std::shared_ptr<ItemVO>& vo) { BagData::inBagItem(vo, true); });
    BagData::tidy();
    // Only the first full list after a reset reports to the barrier; later ones merge and refresh
    // without a second report.
    if (!received_) {
        received_ = true;
        DataManager::receiveInitData("ItemData");
    }
    // Has to follow the merge, because it looks for expired stacks in the temporary lists the
    // merge has just filled.
    checkTime();
    EventManager::dispatchEvent(UPDATE, true);
}

void ItemData::onUpdateOne(const rt::Value& payload) {
    auto vo = ItemVO::serverDataToVO(payload);
    if (!vo) return dropped(ItemPack::UPDATE_ONE, "the record is malformed");
    BagData::inBagItem(vo);
    EventManager::dispatchEvent(UPDATE, true);
}

void ItemData::onGemLvUpData(const rt::Value& payload) {
    if (!payload.isArray()) return dropped(ItemPack::RECV_GEM_LV_UP_DATA, "the list is not an array");
    // Adds to the learned gems without clearing them. The map serves as a set: getGemChangeError
    // tests only whether the key is present, so a repeated id is harmless.
    for (size_t i = 0; i < payload.size(); ++i)
        if (payload[i].isInt()) gemLvUpData[payload[i].toInt()] = true;
    EventManager::dispatchEvent(GEM_LV_UP_UPDATE, true);
}

void ItemData::onAddGemLvUp(const rt::Value& payload) {
    if (!payload.isArray() || !payload[0].isInt()) return dropped(ItemPack::ADD_GEM_LV_UP, "no gem id");
    gemLvUpData[payload[0].toInt()] = true;
    EventManager::dispatchEvent(GEM_LV_UP_UPDATE, true);
}

int ItemData::getItemNum(int itemTableId) {
    // Uses find rather than operator[], so asking about an item never held leaves no empty entry
    // in the map.
    auto found = dataTableIdKey.find(itemTableId);
    if (found == dataTableIdKey.end()) return 0;
    int num = 0;
    for (const auto& stack : found->second)
        if (stack) num += stack->num;
    return num;
}

int ItemData::getItemNumFromIdList(std::span<const int> ids) {
    int num = 0;
    // An id listed twice is counted twice: {5, 5} with three of item 5 held gives 6.
    for (int id : ids) num += getItemNum(id);
    return num;
}

int ItemData::getItemNumFromFun(const std::function<bool(const ItemVO&)>& fun) {
    int num = 0;
    for (const auto& [id, stacks] : dataTableIdKey)
        for (const auto& stack : stacks)
            if (stack && fun(*stack)) num += stack->num;
    return num;
}

void ItemData::useItem(int itemTableId, const rt::Value& value,
                       std::function<void(const rt::Value&)> callBack, int num) {
    // The wait is set before sending, so the reply cannot come ahead of it. It is keyed by the USE
    // event alone, which useExpDrug shares, so the reply is not tied to an item id.
    if (callBack) ReplyWait::once(replyEvent(ItemPack::USE), std::move(callBack));
    ItemPack::use(itemTableId, num > -1 ? rt::Value(num) : value);
}

void ItemData::useExpDrug(int itemTableId, int partnerServerId, int num,
                          std::function<void(const rt::Value&)> callBack) {
    if (callBack) ReplyWait::once(replyEvent(ItemPack::USE), std::move(callBack));
    ItemPack::use(itemTableId, rt::Value::array({partnerServerId, num}));
}

void ItemData::gemLvUp(int itemId, std::function<void(const rt::Value&)> callBack) {
    // Waits even without a callBack, because the statistics need the reply: r[1] is read as [item
    // id, count] pairs of what was spent, and pairs lacking either number are skipped.
    ReplyWait::once(replyEvent(ItemPack::GEM_LV_UP),
                    [itemId, callBack = std::move(callBack)](const rt::Value& r) {
                        const std::string text = LanguageConfig::getMsg(MSG_GEM_LV_UP);
                        if (auto* s = statistics()) {
                            const rt::Value& spent = r[1];
                            for (size_t i = 0; spent.isArray() && i < spent.size(); ++i)
                                if (spent[i][0].isNumber() && spent[i][1].isNumber())
                                    s->useItem(text, spent[i][0].toInt(), spent[i][1].toInt());
                            s->addItem(text, itemId, 1);
                        }
                        if (callBack) callBack(r);
                    });
    ItemPack::gemLvUp(itemId);
}

int ItemData::getGemLvUpNum(const GemLvUpTableVO& row) {
    // Matches main type, minor type and level instead of one id, so stacks of different items of
    // the same kind and level add up.
    return getItemNumFromFun([&row](const ItemVO& stack) {
        const ItemTableVO* item = rowOf(stack.tableId);
        return item && item->mainType == row.needGemTableId[0] && item->minorType == row.needGemTableId[1] &&
               item->lv == row.needGemTableId[2];
    });
}

std::string ItemData::getGemLvUpError(const GemLvUpTableVO& row) {
    // The first failing check wins: with 2 of 3 gems and too little money, the gem text is
    // returned. Exact amounts pass, so a cost of 500 with 500 held is no refusal.
    if (getGemLvUpNum(row) < row.needGemNum) return LanguageConfig::getMsg(MSG_NO_GEM);
    if (row.needLvUpMoney > PlayerData::gold()) return LanguageConfig::getMsg(MSG_NO_SILVER);
    return {};
}

void ItemData::gemChange(int oldId, int newId, std::function<void(const rt::Value&)> callBack) {
    const std::string text = LanguageConfig::getMsg(MSG_GEM_CHANGE);
    ReplyWait::once(replyEvent(ItemPack::GEM_CHANGE),
                    [newId, text, callBack = std::move(callBack)](const rt::Value& reply) {
                        if (auto* s = statistics()) s->addItem(text, newId, 1);
                        if (callBack) callBack(reply);
                    });
    ItemPack::gemChange(oldId, newId);
    if (auto* s = statistics()) s->useItem(text, oldId, 1);
}

std::string ItemData::getGemChangeError(int newIconIndex, int needMoney, int id, int oldId, int gemLv) {
    if (newIconIndex == 0) return LanguageConfig::getMsg(MSG_CHOOSE_GEM);
    if (needMoney > PlayerData::gold()) return LanguageConfig::getMsg(MSG_NO_SILVER);
    // Gems of level 1 need no recipe. Above that both gems must be learned, and the old one is
    // tested first, so its name appears when both are missing.
    if (gemLv > 1) {
        for (int gem : {oldId, id}) {
            // An id of 0, the default, means no gem was given and is passed over.
            if (gem == 0 || gemLvUpData.count(gem)) continue;
            const ItemTableVO* row = rowOf(gem);
            return StringUtil::compose(LanguageConfig::markup(MSG_NOT_LEARNED), row ? row->name : "",
                                       LanguageConfig::markup(MSG_RECIPE));
        }
    }
    return {};
}

std::shared_ptr<ItemVO> ItemData::getItemVO(int tableId) {
    auto vo = std::make_shared<ItemVO>();
    vo->tableId = tableId;
    vo->num = 1;
    return vo;
}

int ItemData::isChip(const ItemTableVO* row) {
    if (!row || !isFragment(*row)) return 0;
    // With num_1 at 10, holding 10 gives 2 and holding 9 gives 1.
    return getItemNum(row->id) >= row->num_1 ? 2 : 1;
}

std::string ItemData::getItemName(const ItemTableVO* row) {
    if (!row) return LanguageConfig::getMsg(173);
    if (row->mainType == 3) {
        switch (row->minorType) {
            case 2:
            case 3:
            case 4:
            case 8:
                return row->name + LanguageConfig::getMsg(174);
            case 5:
            case 6:
            case 7:
                return row->name + LanguageConfig::getMsg(175);
            default:
                break;
        }
    }
    return row->name;
}

std::vector<ItemData::Fragment> ItemData::getAllFragment() {
    std::vector<Fragment> list;
    for (const auto& [id, stacks] : dataTableIdKey) {
        const ItemTableVO* row = rowOf(id);
        // num_1 of 0 makes no combination.
        if (!row || !isFragment(*row) || row->num_1 <= 0 || stacks.empty()) continue;
        // itemNum holds combinations, not pieces: 65 held with num_1 at 30 gives 2, and 5 pieces
        // stay behind.
        const int times = getItemNum(id) / row->num_1;
        if (times > 0) list.push_back({id, times});
    }
    return list;
}

void ItemData::Fragments() {
    std::vector<Fragment> list = getAllFragment();
    if (list.empty()) {
        BagData::tidy();
        return;
    }
    // Stays up through the whole chain of requests; endFragments is what hides it.
    BusyIndicator::show(0);
    nextFragment(std::move(list), 0);
}

void ItemData::nextFragment(std::vector<Fragment> list, size_t at) {
    // Past the last entry the chain ends, and the closing tidy runs 300 ms later.
    if (at >= list.size()) {
        rt::delay(TIDY_DELAY_MS, rt::listener(&ItemData::endFragments));
        return;
    }
    // Copied out first, because the list is moved into the callback within the same call, and
    // argument order is not fixed; reading list[at] there could meet an emptied vector.
    const Fragment entry = list[at];
    useItem(
        entry.itemId, 0,
        [list = std::move(list), at](const rt::Value& reply) mutable {
            // An answer without a prize (a refusal) shows nothing.
            const rt::Value& prize = reply[1][0];
            if (prize.isArray() && prize[1].isNumber() && prize[2].isNumber()) {
                const ItemTableVO* row = rowOf(prize[1].toInt());
                Message::show(StringUtil::compose(LanguageConfig::markup(MSG_COMBINE),
                                                  (row ? row->name : std::string()), "x", prize[2].toInt()));
            }
            // Goes on whatever the reply said, so one refusal does not stop the remaining
            // fragments. Sending the next request only now keeps the replies apart, as they are
            // matched by type alone.
            nextFragment(std::move(list), at + 1);
        },
        entry.itemNum);
}

void ItemData::endFragments() {
    BagData::tidy();
    BusyIndicator::hide();
}

void ItemData::checkTime() {
    // Removes its own pending schedule first, so a call from onAllData does not leave two checks
    // waiting.
    TimeManager::remove(rt::listener(&ItemData::checkTime));
    const double now = std::floor(TimeUtils::getTime() / 1000);
    bool found = false;
    double earliest = 0;
    for (auto it = temporaryDataTableIdKey.begin(); it != temporaryDataTableIdKey.end();) {
        if (it->second.empty()) {
            it = temporaryDataTableIdKey.erase(it);
            continue;
        }
        // Keeps the stack alive through its own pointer and moves the iterator on before
        // inBagItem, which edits these lists and could invalidate the current position.
        const std::shared_ptr<ItemVO> first = it->second.front();
        ++it;
        if (!first) continue;
        // Times here are in seconds. A stack with time 1000 expires at 87400: at 87399 it is still
        // kept and becomes a candidate for the next check.
        if (first->time + TEMPORARY_LIFE <= now) {
            if (auto* s = statistics())
                s->useItem(LanguageConfig::getMsg(MSG_EXPIRED), first->tableId, first->num);
            // A count of 0 drops every temporary stack of the item.
            first->num = 0;
            BagData::inBagItem(first, true);
        } else if (!found || first->time < earliest) {
            found = true;
            earliest = first->time;
        }
    }
    // Only the earliest expiry is scheduled, converted to milliseconds (87400 becomes 87400000);
    // that run then finds the one after it.
    if (found) TimeManager::add(rt::listener(&ItemData::checkTime), (earliest + TEMPORARY_LIFE) * 1000);
    EventManager::dispatchEvent(UPDATE, true);
}
