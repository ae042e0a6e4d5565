/*
 * Draws an item beside the piece its first source names, and hands that piece to the next popup.
 * update() notes the item in pending and draws only if the skin is in; otherwise the base draws it
 * from show(), after build() has made the icons. pieceItemId carries the piece from draw() to the
 * tap on its button.
 */
#include "game/view/ui/popup/bag/SourceItemFrame.h"

#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ItemData.h"
#include "game/data/table/ItemTable.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/base/BaseIcon.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/bag/SourcePieceFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int PIECE_MARK = 1;

int sourceId(const rt::Value& entry) {
    return entry["id"].toInt();
}

}  // namespace

SourceItemFrame::SourceItemFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : SourcePopup(parent, std::string(CLASS_NAME)) {
    load();
}

// Defined here, where BaseIcon is a complete type, since the unique_ptr members need that to
// delete their icons.
SourceItemFrame::~SourceItemFrame() = default;

void SourceItemFrame::build() {
    if (auto name = skin->getChild<rt::TextField>("nameTxt")) name->setMouseEnabled(false);
    itemIcon_ = std::make_unique<BaseIcon>(skin->getChild<rt::DisplayObjectContainer>("itemIcon"));
    pieceIcon_ = std::make_unique<BaseIcon>(skin->getChild<rt::DisplayObjectContainer>("pieceIcon"));
}

void SourceItemFrame::update(int itemId) {
    pending = itemId;
    if (!skin) return;
    draw(itemId);
}

void SourceItemFrame::draw(int itemId) {
    const ItemTableVO* row = ItemTable::getTableVO(itemId);
    // An item with no row or no sources closes the popup with a message; the test also keeps the
    // read of source[0] within range.
    if (!row || row->source.empty()) {
        PopupLayer::hide(FrameClass::of<SourceItemFrame>());
        Message::show(LanguageConfig::getMsg(IN_GAME_MSG));
        return;
    }
    // Only the first source counts, and its id is looked up as an item, not as a dungeon.
    pieceItemId = sourceId(row->source[0]);
    const ItemTableVO* piece = ItemTable::getTableVO(pieceItemId);
    if (auto name = skin->getChild<rt::TextField>("nameTxt")) {
        name->setHtmlText(UiConfig::qualityText(row->name, row->quality));
        UiConfig::setTextFont(*name);
    }
    itemIcon_->setIcon(row->quality, row->icon);
    // A source naming no item row shows an empty piece.
    if (piece)
        pieceIcon_->setIcon(piece->quality, piece->icon, std::nullopt, PIECE_MARK);
    else
        pieceIcon_->hide();
}

void SourceItemFrame::onClick(const rt::Value& target) {
    // Climbs from the touched object towards the skin, so a touch on something nested in a button
    // counts as that button. Reaching the skin, or having no target, does nothing.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "closeBtn") {
            PopupLayer::hide(FrameClass::of<SourceItemFrame>());
            pieceItemId = 0;
            return;
        }
        if (name == "pieceBtn") {
            // Copied before the popup is hidden, so the value handed on stays the one that was
            // tapped.
            const int piece = pieceItemId;
            PopupLayer::hide(FrameClass::of<SourceItemFrame>());
            // The next popup is shown first and told its item second; if its skin is still
            // loading, update() leaves the id pending there.
            if (auto next = std::dynamic_pointer_cast<SourcePieceFrame>(
                    PopupLayer::show(FrameClass::of<SourcePieceFrame>())))
                next->update(piece);
            pieceItemId = 0;
            return;
        }
    }
}
