/*
 * Shows a piece with its five sockets and handles three actions: explaining a closed socket,
 * buying one open, and starting the inlay of a gem. Each slot's state, set when update redraws it,
 * decides what a tap does. A gem arrives through the INLAY_GEM event, which is listened to from
 * show to hide; after local checks the tab asks the server for the resulting strength and hands
 * the reply to the confirmation popup. Callbacks that may outlive the tab hold it weakly or copy
 * the plain values they need.
 */
#include "game/view/ui/active/smithy/inlayFrame/InlayFrame.h"

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/EquData.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/EquTable.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/tableVO/EquTableVO.h"
#include "game/data/vo/EquVO.h"
#include "game/data/vo/ItemVO.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/EquPack.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/bagFrame/ItemIcon.h"
#include "game/view/ui/active/smithy/inlayFrame/InlayGemFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/tips/ItemTips.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace smithy {

InlayFrame::InlayFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : SmithyTab(parent, CLASS_NAME, EFFECT_NAME) {
    // Parts are numbered from 1 and the array from 0, so slot 1 is at slots_[0].
    for (int n = 1; n <= 5; ++n)
        slots_[n - 1] = std::make_unique<Slot>(
            skin_->getChild<rt::MovieClip>(std::string(Slot::SLOT_NAME) + std::to_string(n)));
    // The piece sits in the middle of its sockets.
    if (itemIcon->skin) itemIcon->skin->setY(UiConfig::ITEM_ICON_INLAY_Y);
}

void InlayFrame::show() {
    EventManager::addEventListener(INLAY_GEM, rt::listener(this, &InlayFrame::onInlayGem));
    SmithyTab::show();
}

void InlayFrame::hide() {
    EventManager::removeEventListener(INLAY_GEM, rt::listener(this, &InlayFrame::onInlayGem));
    SmithyTab::hide();
}

void InlayFrame::update() {
    drawIcon();
    auto equ = std::dynamic_pointer_cast<EquVO>(data);
    // Without a piece the slots are cleared too, so no state or gem of the former piece is left
    // for tapSlot and onInlayGem to read.
    for (const auto& slot : slots_) {
        if (equ)
            slot->update(*equ);
        else
            slot->clear();
    }
    auto name = text("nameTxt");
    if (!name) return;
    const EquTableVO* kind = equ ? EquTable::getTableVO(equ->tableId) : nullptr;
    if (equ)
        name->setHtmlText(pieceName(kind ? kind->name : "", equ->addNum, equ->quality));
    else
        name->setText("");
}

// Matches by name: the piece itself opens its tips, a socket goes to tapSlot, and a gem inside a
// socket opens tips that offer to take it out.
void InlayFrame::onTap(const std::string& name, const std::shared_ptr<rt::DisplayObject>& target) {
    if (name == ITEM_SKIN_NAME) return showTips();
    for (const auto& slot : slots_) {
        if (!slot->skin) continue;
        if (name == slot->skin->name()) return tapSlot(*slot);
        if (slot->itemIcon->skin && name == slot->itemIcon->skin->name() && slot->gem)
            return tipsFor(slot->gem, target, ItemTips::SMITHY_TAKE_OUT);
    }
}

// A closed socket answers with a hint and one that can be opened leads to the purchase. Other
// states do nothing here.
void InlayFrame::tapSlot(Slot& slot) {
    auto equ = std::dynamic_pointer_cast<EquVO>(data);
    if (slot.state == Slot::CLOSE) {
        if (!equ) return Message::show(LanguageConfig::getMsg(MSG_NO_PIECE_SLOT));
        const EquTableVO* kind = EquTable::getTableVO(equ->tableId);
        if (!kind) return;
        // Weapons open their sockets at other levels than the remaining equipment, hence the two
        // tables.
        const auto& levels = kind->mainType == WEAPON ? Slot::OPEN_SOCKET_2 : Slot::OPEN_SOCKET;
        const std::optional<std::string> upgrade =
            EquTable::getEquByType(kind->mainType, kind->minorType, levels[slot.number]);
        // Without such a kind in the table the hint names the level instead.
        const std::string target = upgrade ? *upgrade : "Lv" + std::to_string(levels[slot.number]);
        return Message::show(StringUtil::compose(LanguageConfig::markup(MSG_UPGRADE_TO), "[", target, "]",
                                                 LanguageConfig::markup(MSG_OPENS_SLOT)));
    }
    if (slot.state == Slot::ENABLE_OPEN) return openSocket(slot.number);
}

// Asks for the price first and sends the request when the player agrees. The question stays tied
// to the piece it was asked for, since its id is copied and data may hold another piece by then.
void InlayFrame::openSocket(int number) {
    auto equ = std::dynamic_pointer_cast<EquVO>(data);
    if (!equ) return;
    const int price = Slot::openSocketMoney(number);
    const int serverId = equ->serverId;
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(MSG_SPEND), price, LanguageConfig::markup(MSG_OPEN_SLOT)),
        [price, serverId](bool ok, std::optional<bool>) {
            if (!ok) return;
            // Checked at the answer and not before the question, so it uses the silver held at
            // that moment.
            if (PlayerData::gold() < price) return Message::show(LanguageConfig::getMsg(MSG_NO_SILVER));
            EquData::openSocket(serverId);
        });
}

// Checks run from the general to the particular, and the first that fails gives the message: no
// piece, no open empty socket, then a smithy below the gem's level. A gem of level 5 is refused at
// smithy level 4.
void InlayFrame::onInlayGem(const rt::Value& payload) {
    auto gem = payload.native<ItemVO>();
    auto equ = std::dynamic_pointer_cast<EquVO>(data);
    if (!gem) return;
    if (!equ) return Message::show(LanguageConfig::getMsg(MSG_NO_PIECE));
    bool hasHole = false;
    // Both conditions count: an open socket with a gem in it is taken, and an empty one may still
    // be closed.
    for (const auto& slot : slots_) hasHole = hasHole || (slot->state == Slot::OPEN && !slot->gem);
    if (!hasHole) return Message::show(LanguageConfig::getMsg(MSG_NO_HOLE));
    const ItemTableVO* row = ItemTable::getTableVO(gem->tableId);
    if (row && MyRegData::getBuildingLv(SMITHY_BUILDING) < row->lv)
        return Message::show(LanguageConfig::getMsg(MSG_SMITHY_LOW));
    auto self = std::static_pointer_cast<InlayFrame>(shared_from_this());
    // Registered before the request below is sent, so the reply finds its listener. gem and equ
    // are captured as shared pointers and keep the popup about the pair that was asked for, even
    // if the tab's piece changes meanwhile.
    ReplyWait::once(EquPack::eventOf(EquPack::INLAY_UP_VALUE), [weak = std::weak_ptr<InlayFrame>(self), gem,
                                                                equ](const rt::Value& reply) {
        auto popup =
            std::dynamic_pointer_cast<InlayGemFrame>(PopupLayer::show(FrameClass::of<InlayGemFrame>()));
        if (!popup) return;
        // The popup runs this callback after the player confirms; with the tab gone it does
        // nothing.
        popup->update(InlayGemFrame::INLAY, gem, equ, reply, [weak] {
            if (auto tab = weak.lock()) tab->playItemEffect();
        });
    });
    EquPack::inlayUpValue(gem->tableId, equ->serverId);
}

}  // namespace smithy
