/*
 * Offers the gem in the work slot for exchange into the same level of another colour, at a price
 * in silver. update fills the four candidates, onTap records the chosen one in newIconIndex and
 * redraws the bottom strip, and changeGem pays and sends the request. changeError is the shared
 * test behind both the button's state and the change itself. Since the index refers to the
 * candidates as last drawn, each update clears it together with its mark.
 */
#include "game/view/ui/active/smithy/gemChangeFrame/GemChangeFrame.h"

#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/BagData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/GemLvUpTable.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/tableVO/GemLvUpTableVO.h"
#include "game/data/table/tableVO/ItemTableVO.h"
#include "game/data/vo/ItemVO.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/smithy/gemfusionFrame/GemList.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/ItemTips.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/Point.h"
#include "runtime/text/TextField.h"

namespace smithy {

namespace {

// The gem's level position in its colour's table; 0 when it is not there.
size_t levelOf(int itemId, int colour) {
    // The colour comes from a table row and is used as an index, so it is checked against 1 to 5
    // first. The third id in a colour's list gives 2.
    if (colour < 1 || colour > 5) return 0;
    const auto& ids = GemList::allTypeGemArray[colour];
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == itemId) return i;
    return 0;
}

}  // namespace

GemChangeFrame::GemChangeFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : SmithyTab(parent, CLASS_NAME) {
    // The candidates are looked up in skin_, which the base constructor has already made. Part
    // number i goes into slot i - 1.
    for (int i = 1; i <= 4; ++i) icons_[i - 1] = std::make_unique<GemChangeIcon>(skin_, i);
    bottomMc_ = skin_->getChild<rt::DisplayObjectContainer>("bottomMc");
    // This is a second marker beside the base class's highlight, because that one vanishes when
    // the finger lifts and this one has to stay.
    choiceMark_ = PublicAsset::iconSelected();
    if (auto interactive = std::dynamic_pointer_cast<rt::InteractiveObject>(choiceMark_))
        interactive->setMouseEnabled(false);
}

// Moves the mark over a candidate and on top of the skin. Null, or an object that is on no parent,
// takes the mark off instead.
void GemChangeFrame::markChoice(const std::shared_ptr<rt::DisplayObject>& at) {
    if (!choiceMark_) return;
    if (!at || !at->parent()) {
        if (auto* owner = choiceMark_->parent()) owner->removeChild(choiceMark_.get());
        return;
    }
    const rt::Point corner = skin_->globalToLocal(at->parent()->localToGlobal({at->x(), at->y()}));
    choiceMark_->setX(corner.x);
    choiceMark_->setY(corner.y);
    skin_->addChild(choiceMark_);
}

void GemChangeFrame::hide() {
    markChoice(nullptr);
    for (const auto& icon : icons_) icon->hide();
    SmithyTab::hide();
}

void GemChangeFrame::update() {
    removeHighlight();
    markChoice(nullptr);
    // The candidates are about to change, so an old choice would point at a different gem.
    newIconIndex = 0;
    drawIcon();
    auto gem = std::dynamic_pointer_cast<ItemVO>(data);
    const ItemTableVO* row = gem ? ItemTable::getTableVO(gem->tableId) : nullptr;
    auto name = text("nameTxt");
    if (!gem || !row) {
        if (name) name->setText("");
        // With no gem the strip leaves the skin altogether; drawBottom puts it back for the next
        // one.
        if (bottomMc_ && bottomMc_->parent()) bottomMc_->parent()->removeChild(bottomMc_.get());
        for (const auto& icon : icons_) icon->hide();
        return;
    }
    if (name) name->setHtmlText(UiConfig::qualityText(ItemData::getItemName(row), row->quality));
    const size_t level = levelOf(gem->tableId, row->minorType);
    int next = 0;
    // The gem's own colour is skipped and the others fill the slots in order. A gem of colour 3 at
    // position 4 gives colours 1, 2, 4 and 5, each taken at position 4. The limit on next keeps to
    // four slots even if the gem's colour matches none of the five.
    for (int colour = 1; colour <= 5 && next < 4; ++colour) {
        if (colour == row->minorType) continue;
        icons_[next++]->update(ItemTable::getTableVO(GemList::allTypeGemArray[colour][level]), gem->tableId);
    }
    drawBottom();
}

// Returns the reason the change is refused, or an empty text when it is allowed. The index is
// range checked before it reaches the icons; no choice, no gem or no table row is passed on as 0,
// and the level then falls back to 1.
std::string GemChangeFrame::changeError() const {
    auto gem = std::dynamic_pointer_cast<ItemVO>(data);
    const GemLvUpTableVO* old = gem ? GemLvUpTable::getTableVO(gem->tableId) : nullptr;
    const ItemTableVO* candidate =
        newIconIndex >= 1 && newIconIndex <= 4 ? icons_[newIconIndex - 1]->itemTableVO : nullptr;
    return ItemData::getGemChangeError(newIconIndex, old ? old->needChangeMoney : 0,
                                       candidate ? candidate->id : 0, gem ? gem->tableId : 0,
                                       old ? old->gemLv : 1);
}

// Has to run again whenever the choice changes, since the button's state depends on it.
void GemChangeFrame::drawBottom() {
    if (!bottomMc_) return;
    if (!bottomMc_->parent()) skin_->addChild(bottomMc_);
    auto gem = std::dynamic_pointer_cast<ItemVO>(data);
    const GemLvUpTableVO* old = gem ? GemLvUpTable::getTableVO(gem->tableId) : nullptr;
    const int price = old ? old->needChangeMoney : 0;
    if (auto spend = bottomMc_->getChild<rt::TextField>("spendTxt"))
        UiConfig::setColor(*spend, std::to_string(price), PlayerData::gold() < price);
    if (auto btn = bottomMc_->getChild<TouchBtn>("changeBtn")) btn->setDisable(!changeError().empty());
}

void GemChangeFrame::onTap(const std::string& name, const std::shared_ptr<rt::DisplayObject>& target) {
    if (name == ITEM_SKIN_NAME) {
        if (!data) return;
        // Tapping the work slot withdraws the choice, so the button is tested again without a
        // candidate.
        newIconIndex = 0;
        markChoice(nullptr);
        drawBottom();
        return showTips();
    }
    if (name == "changeBtn") return changeGem();
    for (int i = 0; i < 4; ++i) {
        const auto& icon = icons_[i];
        // Candidates are matched by object and not by name. This works because their inner parts
        // take no touches, so the tap reports the candidate's skin itself. Hidden candidates have
        // no gemVO and are passed over.
        if (!icon->skin || icon->skin != target || !icon->gemVO) continue;
        newIconIndex = i + 1;
        drawBottom();
        // The mark stays on the chosen candidate until the choice changes.
        const std::shared_ptr<rt::DisplayObject> at = icon->iconSkin() ? icon->iconSkin() : icon->skin;
        markChoice(at);
        tipsFor(icon->gemVO, at, ItemTips::OTHER, false);
        return;
    }
}

void GemChangeFrame::changeGem() {
    // Tested again at the tap, as the gold may have changed since the button was drawn.
    const std::string refusal = changeError();
    if (!refusal.empty()) return Message::show(refusal);
    auto gem = std::dynamic_pointer_cast<ItemVO>(data);
    const GemLvUpTableVO* old = gem ? GemLvUpTable::getTableVO(gem->tableId) : nullptr;
    // The gem and the candidate are held in locals, so both stay alive and readable after data is
    // cleared and if a redraw resets the icons.
    auto candidate = icons_[newIconIndex - 1]->gemVO;
    if (!gem || !old || !candidate) return;
    // The busy state lasts until the reply runs finish. The gold is taken off the local total
    // before the request goes out.
    auto finish = BusyReply::begin(0);
    PlayerData::setGold(PlayerData::gold() - old->needChangeMoney);
    data = nullptr;
    markChoice(nullptr);
    BagData::changeGoods(nullptr, candidate);
    Message::show(LanguageConfig::getMsg(MSG_SUCCESS));
    ItemData::gemChange(gem->tableId, candidate->tableId, [finish](const rt::Value&) { finish(); });
}

}  // namespace smithy
