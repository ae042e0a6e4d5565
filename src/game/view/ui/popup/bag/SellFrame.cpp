/*
 * Starts the stepper at the count of the item in the tooltip and sells the chosen number, at once
 * or after the warning is accepted. The item is not stored in the popup: the opening count, the
 * bound and the confirmation each read it from the tooltip when they run.
 */
#include "game/view/ui/popup/bag/SellFrame.h"

#include <string>

#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/BagData.h"
#include "game/data/table/ItemTable.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/tips/ItemTips.h"
#include "game/view/ui/tips/NormalWarn.h"

namespace {

constexpr int ASK_QUALITY = 3;
constexpr int MSG_SURE = 859;
constexpr int MSG_TOO_MANY = 1179;

std::shared_ptr<ItemVO> tipsItem() {
    const auto& tips = ItemTips::getInstance();
    return tips ? tips->itemVO : nullptr;
}

// Both ways to a sale pass this check, which reads the stack's count when it runs, so after a
// warning it uses the count at the time of the answer.
void sell(const std::shared_ptr<ItemVO>& item, int num) {
    if (!item) return;
    // A count of none is refused like one above the stack: nothing is sold.
    if (num > item->num || num < 1) {
        Message::show(StringUtil::compose(LanguageConfig::markup(MSG_TOO_MANY), item->num));
        return;
    }
    BagData::sell(item, num);
}

}  // namespace

SellFrame::SellFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : CountPopup(parent, FRAME) {
    // Called from here because the base constructor would reach only its own show(), leaving the
    // count unset.
    align();
    show();
}

void SellFrame::show() {
    CountPopup::show();
    if (auto item = tipsItem()) setCount(item->num);
}

int SellFrame::bound() const {
    auto item = tipsItem();
    return item ? item->num : 0;
}

void SellFrame::onOk() {
    auto item = tipsItem();
    const ItemTableVO* row = item ? ItemTable::getTableVO(item->tableId) : nullptr;
    // Read before hiding and captured by value, so a later answer to the warning does not depend
    // on the field or the tooltip.
    const int num = count();
    PopupLayer::hide(FrameClass::of<SellFrame>());
    if (row && row->quality >= ASK_QUALITY) {
        NormalWarn::show(LanguageConfig::getMsg(MSG_SURE), [item, num](bool ok, std::optional<bool>) {
            if (ok) sell(item, num);
        });
        return;
    }
    sell(item, num);
}
