/*
 * Turns one piece's socket data into what a single socket shows: a skin frame for the state and an
 * icon for the gem. The constructor takes the socket number from the skin's name and ends in the
 * closed state; update() then derives state and gem afresh from the piece it is given.
 * openSocketMoney() stands apart and reads no socket.
 */
#include "game/view/ui/active/smithy/inlayFrame/Slot.h"

#include <string>

#include "game/data/player/ItemData.h"
#include "game/data/table/ConsumerCreditTable.h"
#include "game/data/table/EquTable.h"
#include "game/data/table/tableVO/EquTableVO.h"
#include "game/data/vo/EquVO.h"
#include "game/data/vo/ItemVO.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/active/bagFrame/ItemIcon.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

namespace smithy {

namespace {

// The socket number behind the part's name: "slotMc3" is socket 3.
int numberOf(const std::string& name) {
    // Only the length is checked, not the prefix itself. A last character outside 1 to 5 gives 0,
    // which is no socket.
    if (name.size() != Slot::SLOT_NAME.size() + 1) return 0;
    const char digit = name.back();
    return digit >= '1' && digit <= '5' ? digit - '0' : 0;
}

}  // namespace

Slot::Slot(std::shared_ptr<rt::MovieClip> p_skin) : skin(std::move(p_skin)) {
    if (skin) {
        number = numberOf(skin->name());
        // The socket's texts take no taps: a tap names the socket.
        skin->setMouseChildren(false);
    }
    auto cell = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(PublicAsset::icon());
    itemIcon = std::make_shared<ItemIcon>(cell);
    if (cell && skin) {
        // The gem lies over its socket, beside it in the tab, so that it
        // takes its own taps.
        cell->setName("item_skin_name" + std::to_string(number));
        cell->setX(skin->x() + 5);
        cell->setY(skin->y() + 5);
    }
    // clear() uses itemIcon, so it can run only once the icon has been made.
    clear();
}

void Slot::update(const EquVO& equVO) {
    const EquTableVO* kind = EquTable::getTableVO(equVO.tableId);
    const int holes = kind ? kind->holeNum : 0;
    const int entry = number >= 1 && number <= EquVO::GEM_MAX_NUM ? equVO.gemList[number] : EquVO::NO_GEM;
    // NO_GEM marks a socket not yet opened, not an empty one. With 2 holes, socket 3 is closed,
    // and socket 2 with NO_GEM can be opened.
    state = number > holes ? CLOSE : entry == EquVO::NO_GEM ? ENABLE_OPEN : OPEN;
    if (skin) skin->gotoAndStop(state);
    if (state == OPEN && entry > 0) {
        gem = ItemData::getItemVO(entry);
        itemIcon->update(gem);
        auto* tab = skin ? skin->parent() : nullptr;
        if (tab && itemIcon->skin && !itemIcon->skin->parent()) tab->addChild(itemIcon->skin);
    } else {
        gem = nullptr;
        itemIcon->clear();
    }
}

int Slot::openSocketMoney(int n) {
    if (n < 1 || n > static_cast<int>(OPEN_SOCKET_MONEY.size())) return 0;
    // Socket 3 looks up row 28 + 3 - 1 = 30 and falls back to 5600.
    auto row = ConsumerCreditTable::data.find(FIRST_PRICE_ROW + n - 1);
    if (row != ConsumerCreditTable::data.end() && row->second) return static_cast<int>(row->second->num);
    return OPEN_SOCKET_MONEY[n - 1];
}

void Slot::clear() {
    state = CLOSE;
    gem = nullptr;
    if (skin) skin->gotoAndStop(CLOSE);
    itemIcon->clear();
}

}  // namespace smithy
