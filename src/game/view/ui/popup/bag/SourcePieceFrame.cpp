/*
 * Lists the sources in an item's table row and takes a tap on a row's button to the dungeon
 * screen. draw() hands the entries to the list, whose tiles write "canIn" into them, and go()
 * reads that flag back to refuse or open. The recogniser made by the base feeds both the scrolling
 * and the taps.
 */
#include "game/view/ui/popup/bag/SourcePieceFrame.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ItemData.h"
#include "game/data/table/ItemTable.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/instance/InstanceFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/bag/SourcePieceTile.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"
#include "runtime/value/Conversions.h"

SourcePieceFrame::SourcePieceFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : SourcePopup(parent, std::string(CLASS_NAME)) {
    load();
}

void SourcePieceFrame::build() {
    if (auto name = skin->getChild<rt::TextField>("nameTxt")) name->setMouseEnabled(false);
    list = std::make_shared<TouchList>();
    if (auto listMc = skin->getChild<rt::DisplayObjectContainer>("listMc"))
        list->setup(listMc, TouchList::tileClass<SourcePieceTile>(), TILE);
    // A free list that glides, not a paged one.
    list->isAuto = false;
    list->isInertia = true;
    // The base makes the recogniser and registers the click before it calls build(), so only the
    // dragging is added here.
    touch->addEventListener(Touch::MOVE, rt::listener(this, &SourcePieceFrame::onMove));
    touch->addEventListener(Touch::MOVE_END, rt::listener(this, &SourcePieceFrame::onMoveEnd));
}

void SourcePieceFrame::update(int pieceId) {
    pending = pieceId;
    if (!skin) return;
    draw(pieceId);
}

void SourcePieceFrame::draw(int pieceId) {
    const ItemTableVO* row = ItemTable::getTableVO(pieceId);
    if (auto name = skin->getChild<rt::TextField>("nameTxt")) {
        name->setHtmlText(row ? UiConfig::qualityText(ItemData::getItemName(row), row->quality)
                              : std::string());
        UiConfig::setTextFont(*name);
    }
    // A new array on each draw, so an item without a row empties the list instead of leaving the
    // rows of the one before.
    data = rt::Value::array();
    if (row) {
        for (const rt::Value& entry : row->source) data.push(entry);
    }
    list->update(data);
}

void SourcePieceFrame::onMove(const rt::Value&) {
    // The distance is start minus present position, so it is positive for a finger moving left or
    // up: from 300 to 260 gives 40.
    list->move(list->dir == TouchList::DIR_X ? touch->startX - touch->stageX : touch->startY - touch->stageY);
}

void SourcePieceFrame::onMoveEnd(const rt::Value&) {
    list->moveEnd();
}

void SourcePieceFrame::onClick(const rt::Value& target) {
    auto* at = target.native<rt::DisplayObject>().get();
    for (; at && at != skin.get(); at = at->parent()) {
        if (at->name() == "closeBtn") {
            PopupLayer::hide(FrameClass::of<SourcePieceFrame>());
            return;
        }
        // Other names send the walk on to the parent, so a touch inside the button still finds it.
        if (at->name() != "gotoBtn") continue;
        auto* tile = at->parent();
        if (!tile || !tile->name().starts_with(TILE)) return;
        // The rest of the tile's name after the prefix is its index: "tile_3" leaves "3" and asks
        // the list for entry 3. Renaming the tiles would break this lookup.
        const int index =
            rt::Value(rt::stringToNumber(std::string_view(tile->name()).substr(TILE.size()))).toInt();
        go(list->getData(index));
        return;
    }
}

void SourcePieceFrame::go(const rt::Value& entry) {
    // An index that yields no entry object ends here without a message.
    if (!entry.isObject()) return;
    if (!entry["canIn"].toBool()) {
        Message::show(LanguageConfig::getMsg(LOCKED_MSG));
        return;
    }
    PopupLayer::hide(FrameClass::of<SourcePieceFrame>());
    EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<InstanceFrame>());
    // Read straight after the event, so this counts on the screen being opened during the
    // dispatch. If the active child is of another class the cast gives null, and no page is
    // chosen.
    if (auto frame = std::dynamic_pointer_cast<InstanceFrame>(ActiveLayer::childFrame)) {
        frame->gotoPage(entry["id"].toInt());
        frame->showDungeonsInfoFrame(entry);
    }
}
