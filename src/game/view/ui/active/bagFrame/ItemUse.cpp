/*
 * Decides what using an item stack does. ItemUse::useItem finds the table row, checks the player's
 * level and branches on mainType; the helpers branch further on minorType or on what the player
 * already holds. A path ends in a toast, in a screen opened through ScreenRoute, or in direct,
 * which sends the request and shows its answer. A null stack, a missing row and some material
 * kinds end silently.
 */
#include "game/view/ui/active/bagFrame/ItemUse.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/system/QvConfig.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/BuffDrugData.h"
#include "game/data/player/EquData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/PharmacyData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/SkillStyleData.h"
#include "game/data/player/funOpenData/FunLockToast.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/EquMakeTable.h"
#include "game/data/table/GemLvUpTable.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/MakeDrugTable.h"
#include "game/data/table/SkillTable.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/ScreenRoute.h"
#include "game/view/ui/popup/bag/UseExpDrug.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/reward/Reward.h"

namespace {

constexpr int GILD = 20206;
constexpr int WORlD_MAP = 30101;

// Ids of texts read through LanguageConfig. MSG_USE is never toasted: it names the action in the
// statistics call.
constexpr int MSG_LV_LOW = 679;
constexpr int MSG_NO_PARTNER = 680;
constexpr int MSG_TOO_FEW = 681;
constexpr int MSG_COLLECTED = 682;
constexpr int MSG_LEARNED = 683;
constexpr int MSG_CANNOT_USE = 684;
constexpr int MSG_OWNED = 685;
constexpr int MSG_ALL_DRUGS = 686;
constexpr int MSG_ALL_GEMS = 687;
constexpr int MSG_TOKEN = 688;
constexpr int MSG_BOOK_KEPT = 689;
constexpr int MSG_USED = 690;
constexpr int MSG_FAILED = 691;
constexpr int MSG_ELSEWHERE = 692;
constexpr int MSG_USE = 99998;
constexpr int MSG_NOT_OPEN = 99996;

// The tail is a table's text (a skill's name).
void toast(int msg, const std::string& tail = {}) {
    Message::show(StringUtil::compose(LanguageConfig::markup(msg), tail));
}

void toastFunClosed(int funId) {
    FunLockToast::show(funId);
}

// An unknown id or a null entry gives an empty name, so the caller can still toast its message.
std::string skillName(int id) {
    auto found = SkillTable::data.find(id);
    return found != SkillTable::data.end() && found->second ? found->second->name : std::string();
}

// Sends the use and shows its answer; count is what the analytics hear.
void direct(const ItemTableVO& row, int count) {
    SmallLoading::show(0);
    // The callback runs when the answer comes, so it captures copies of the id and the book flag
    // rather than the row reference.
    const int id = row.id;
    const bool book = row.mainType == 4;
    ItemData::useItem(id, 0, [id, book, count](const rt::Value& reply) {
        SmallLoading::hide();
        // Success is an array whose first element is the number 0. Anything else toasts the
        // failure and returns before the statistics call, so only successful uses are counted
        // there.
        if (!reply.isArray() || !reply[0].isNumber() || reply[0].toInt() != 0) return toast(MSG_FAILED);
        const rt::Value& prizes = reply[1];
        const std::string text = reply[2].isString() ? reply[2].toString() : std::string();
        // One result is shown: prizes win over the answer's text, and the text wins over the stock
        // toast. A book (main type 4) that brings neither gets its own wording.
        if (prizes.isArray() && prizes.size() > 0) {
            Reward::rewardEffect(prizes);
        } else if (!text.empty()) {
            Message::show(text);
        } else {
            toast(book ? MSG_BOOK_KEPT : MSG_USED);
        }
        if (auto* statistics = QvConfig::dataStatistics.get())
            statistics->useItem(LanguageConfig::getMsg(MSG_USE), id, count);
    });
}

// The screen an item of this kind opens, and what it opened.
std::shared_ptr<IChildFrame> screenOf(const ItemTableVO& row) {
    return ScreenRoute::open(ScreenRoute::ofItem(row.mainType, row.minorType));
}

// Drops the opened frame, for callers that have nothing to set on it.
void openScreenOf(const ItemTableVO& row) {
    screenOf(row);
}

void useMaterial(const ItemTableVO& row) {
    switch (row.minorType) {
        case 1:
        case 2:
        case 5:
            return toast(MSG_CANNOT_USE);
        case 3:
            // The lock is tested before the screen is opened; a closed function shows its lock
            // toast instead.
            if (!FunOpenData::isOpen(GILD)) return toastFunClosed(GILD);
            return openScreenOf(row);
        case 6:
        case 7:
            return toast(MSG_ELSEWHERE);
        default:
            return;  // minor type 4 and others: nothing happens
    }
}

// The stack itself is needed only for minor type 3, where its count decides between the screen and
// a direct use.
void useDrug(const ItemTableVO& row, const ItemVO& item) {
    switch (row.minorType) {
        case 1:
            if (PartnerData::data.empty()) return toast(MSG_NO_PARTNER);
            return openScreenOf(row);
        case 2: {
            // An empty string means the drug may be taken; any other is the reason against it and
            // is shown as it stands.
            const std::string refusal = BuffDrugData::getEatInfo(row.id);
            if (!refusal.empty()) return Message::show(refusal);
            return direct(row, 1);
        }
        case 3:
            if (item.num > 1) {
                // A stack of 5 opens the screen and switches it to SEVERAL, while a single drug is
                // sent at once. If another kind of frame, or none, comes back, the cast fails and
                // nothing is sent.
                if (auto use = std::dynamic_pointer_cast<UseExpDrug>(screenOf(row)))
                    use->setData(nullptr, UseExpDrug::SEVERAL);
                return;
            }
            return direct(row, 1);
        default:
            return direct(row, 1);
    }
}

// The request goes out only when id_1 is in neither set, so a book for a skill already held is not
// spent.
void useSkillBook(const ItemTableVO& row) {
    // The collected test comes first: a collected skill is in both sets.
    if (SkillStyleData::noUseObj.count(row.id_1)) return toast(MSG_COLLECTED, skillName(row.id_1));
    if (SkillStyleData::dataTableIdKey.count(row.id_1)) return toast(MSG_LEARNED, skillName(row.id_1));
    direct(row, 1);
}

// Opens the screen at the first drug of this recipe that is not in makeDrug: with three drugs
// taught and two known, the third opens it. When all are known, or the recipe has no entry, the
// toast follows.
void useRecipe(const ItemTableVO& row) {
    auto taught = MakeDrugTable::drugData.find(row.id);
    if (taught != MakeDrugTable::drugData.end()) {
        for (const auto& drug : taught->second) {
            if (drug && !PharmacyData::makeDrug.count(drug->itemId)) return openScreenOf(row);
        }
    }
    toast(MSG_ALL_DRUGS);
}

void useMapItem(const ItemTableVO& row) {
    if (row.minorType != 1) return toast(MSG_NOT_OPEN);
    if (!FunOpenData::isOpen(WORlD_MAP)) return toastFunClosed(WORlD_MAP);
    // CLOSE goes out before the screen is opened; in the other order its listeners would hear it
    // with the new screen already up.
    EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
    openScreenOf(row);
}

// Works like useRecipe, but the recipes are keyed by the row's id_1 rather than by its id, and one
// itemId missing from gemLvUpData is enough to open the screen.
void useGemVoucher(const ItemTableVO& row) {
    auto recipes = GemLvUpTable::dataLvKey.find(row.id_1);
    if (recipes != GemLvUpTable::dataLvKey.end()) {
        for (const auto& recipe : recipes->second) {
            if (recipe && !ItemData::gemLvUpData.count(recipe->itemId)) return openScreenOf(row);
        }
    }
    toast(MSG_ALL_GEMS);
}

}  // namespace

void ItemUse::useItem(const std::shared_ptr<ItemVO>& itemVO, int /*value*/) {
    if (!itemVO) return;
    const ItemTableVO* row = ItemTable::getTableVO(itemVO->tableId);
    if (!row) return;
    // The level gate stands before the branch on kind, so it covers every kind. An equal level
    // passes: for a row level of 30, a player at 30 goes on and one at 29 is refused.
    if (row->lv > PlayerData::lv()) return toast(MSG_LV_LOW);
    switch (row->mainType) {
        case 1:
            return useMaterial(*row);
        case 2:
            return useDrug(*row, *itemVO);
        case 3:
            // num_1 is how many one use takes. The test counts what ItemData holds under this id,
            // not just the tapped stack: with num_1 at 10, 9 held is refused and 10 is sent. The
            // 10 reaches the statistics only; the request carries no count.
            if (ItemData::getItemNum(row->id) < row->num_1) return toast(MSG_TOO_FEW);
            return direct(*row, row->num_1);
        case 4:
            return useSkillBook(*row);
        case 6:
            return toast(MSG_CANNOT_USE);
        case 7:
            if (checkHasOwned(*itemVO)) return toast(MSG_OWNED);
            return openScreenOf(*row);
        case 8:
            return useRecipe(*row);
        case 9:
            return useMapItem(*row);
        case 10:
            return useGemVoucher(*row);
        case 12:
            return toast(MSG_TOKEN);
        default:
            return direct(*row, 1);  // 5, 11, 13 and any other kind
    }
}

// A drawing without a make row, or with a null one, counts as not owned, so useItem goes on to
// open the screen.
bool ItemUse::checkHasOwned(const ItemVO& itemVO) {
    auto found = EquMakeTable::data.find(itemVO.tableId);
    return found != EquMakeTable::data.end() && found->second &&
           EquData::checkEquHasOwned(found->second->equipId_2);
}
