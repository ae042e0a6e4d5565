/*
 * Offers a count of the tooltip's item to use, either on a partner or by itself, and sends the
 * request. setData() fixes the target, the mode, the item id and the limit, and proposes a count.
 * onOk() asks first when a partner would gain too much; both ways then meet in send(), which
 * closes the popup, checks the count and handles the reply.
 */
#include "game/view/ui/popup/bag/UseExpDrug.h"

#include <algorithm>
#include <string>

#include "engine/system/QvConfig.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/AttrTable.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/ItemTable.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/ItemTips.h"
#include "game/view/ui/tips/NormalWarn.h"

namespace {

constexpr int MSG_USED = 690;
constexpr int MSG_FAILED = 691;
constexpr int MSG_PAST_LEVEL = 1194;
constexpr int MSG_TOO_MANY = 1195;
constexpr int MSG_SEVERAL = 1196;

int pillExp(int tableId) {
    const ItemTableVO* row = ItemTable::getTableVO(tableId);
    return row ? row->num_1 : 0;
}

}  // namespace

UseExpDrug::UseExpDrug(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : CountPopup(parent, FRAME) {
    align();
    show();
}

// Experience the partner lacks to reach the player's level: the rest of its present level plus
// each whole level between. For a partner at 3 and a player at 6, that is expOf(3) less what it
// has, plus expOf(4) and expOf(5).
long long UseExpDrug::needExp() const {
    if (!vo || !vo->fightPlayerVO || !vo->fightPlayerVO->baseRoleVO) return 0;
    const int lv = vo->fightPlayerVO->lv();
    long long need = static_cast<long long>(AttrTable::expOf(lv)) - vo->fightPlayerVO->baseRoleVO->exp;
    for (int l = lv + 1; l <= PlayerData::lv() - 1; ++l) need += AttrTable::expOf(l);
    return need;
}

void UseExpDrug::setData(const std::shared_ptr<PartnerVO>& partner, int type) {
    vo = partner;
    iType = type;
    const auto& tips = ItemTips::getInstance();
    const std::shared_ptr<ItemVO> item = tips ? tips->itemVO : nullptr;
    tableId = item ? item->tableId : 0;
    int num = 0;
    if (iType == PARTNER) {
        const int each = pillExp(tableId);
        const long long need = needExp();
        // Rounds up: a need of 250 at 100 each gives 349 / 100, so 3. The cap keeps the result
        // within int, and an item giving nothing proposes 1.
        num = each > 0 ? static_cast<int>(std::min<long long>((need + each - 1) / each, 1 << 30)) : 1;
        num = std::max(num, 1);
        maxNum = ItemData::getItemNum(tableId);
        // The number owned has the last word, so owning none proposes 0, which send() refuses.
        num = std::min(num, maxNum);
    } else {
        num = maxNum = item ? item->num : 0;
    }
    setCount(num);
}

void UseExpDrug::onOk() {
    const int num = count();
    if (iType == PARTNER && vo && vo->fightPlayerVO) {
        // Widened before multiplying, so a large count cannot overflow int.
        const long long given = static_cast<long long>(pillExp(tableId)) * num;
        // Giving exactly what is needed passes without a question. With a need of 250 at 100 each,
        // 2 go straight on while 3 ask first.
        if (vo->fightPlayerVO->lv() >= PlayerData::lv() || given > needExp()) {
            // The strong pointer keeps the popup alive until the warning is answered.
            auto self = std::static_pointer_cast<UseExpDrug>(shared_from_this());
            NormalWarn::show(LanguageConfig::getMsg(MSG_PAST_LEVEL),
                             [self, num](bool ok, std::optional<bool>) {
                                 if (ok) self->send(num);
                             });
            return;
        }
    }
    send(num);
}

void UseExpDrug::send(int num) {
    PopupLayer::hide(FrameClass::of<UseExpDrug>());
    // A count of none would send a use of nothing: it is refused as a count
    // above the bound is.
    if (num > maxNum || num < 1) {
        Message::show(StringUtil::compose(LanguageConfig::markup(MSG_TOO_MANY), maxNum));
        return;
    }
    SmallLoading::show(0);
    // Copied so that the reply handler does not touch the popup, which may be gone or hold another
    // item by then.
    const int type = iType;
    const int id = tableId;
    auto answer = [type, id, num](const rt::Value& reply) {
        SmallLoading::hide();
        // Success is only an array that begins with the number 0; any other reply shows the
        // failure message.
        if (!reply.isArray() || !reply[0].isNumber() || reply[0].toInt() != 0) {
            Message::show(LanguageConfig::getMsg(MSG_FAILED));
            return;
        }
        // A successful use on a partner ends here, with neither the message nor the statistics
        // entry.
        if (type != SEVERAL) return;
        Message::show(LanguageConfig::getMsg(MSG_USED));
        if (auto* statistics = QvConfig::dataStatistics.get())
            statistics->useItem(LanguageConfig::getMsg(MSG_SEVERAL), id, num);
    };
    if (iType == PARTNER && vo) {
        ItemData::useExpDrug(tableId, vo->serverId, num, answer);
    } else {
        ItemData::useItem(tableId, num, answer);
    }
}
