/*
 * Draws one attribute as a value, a limit and a bar, and previews the value a wash proposes.
 * update() picks the attribute by index and stores its value and limit; updateWashValue() compares
 * a reply with them, so update() must come first. The preview leaves the stored value alone, and
 * calling update() again wipes it.
 */
#include "game/view/ui/active/smithy/washFrame/AttributeBar.h"

#include <array>
#include <string>

#include "engine/util/StringUtil.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/EquSuccinctTable.h"
#include "game/data/table/EquTable.h"
#include "game/data/table/tableVO/EquSuccinctTableVO.h"
#include "game/data/table/tableVO/EquTableVO.h"
#include "game/data/vo/EquVO.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace smithy {

namespace {

// The name pictures are not in index order: outer defence comes before
// inner attack.
constexpr std::array<int, 6> ATTR_FRAME{0, 1, 2, 4, 3, 5};
constexpr int BAR_TIME = 300;

}  // namespace

AttributeBar::AttributeBar(std::shared_ptr<rt::DisplayObjectContainer> skin) : skin_(std::move(skin)) {
    if (!skin_) return;
    skin_->setMouseChildren(false);
    attrMc_ = skin_->getChild<rt::MovieClip>("attrMc");
    attTxt_ = skin_->getChild<rt::TextField>("attTxt");
    attValueTxt = skin_->getChild<rt::TextField>("attValueTxt");
    if (auto blue = skin_->getChild<rt::DisplayObjectContainer>("blueBar"))
        bar_.setup(blue->getChildByName("bar"), BAR_TIME);
}

// The limit depends on the player's level, the quality and the kind of piece. Without a table row
// it stays 0 and the bar is empty.
void AttributeBar::update(const EquVO& equVO, int p_index) {
    index = p_index;
    const std::array<int, 5> current{equVO.succinctMaxHp, equVO.succinctNormalAtt, equVO.succinctMagicAtt,
                                     equVO.succinctNormalDef, equVO.succinctMagicDef};
    std::array<int, 5> most{};
    const EquTableVO* kind = EquTable::getTableVO(equVO.tableId);
    const EquSuccinctTableVO* row =
        kind ? EquSuccinctTable::getTableVO(PlayerData::lv(), equVO.quality, kind->mainType, kind->minorType)
             : nullptr;
    if (row) most = {row->maxHp, row->normalAtt, row->magicAtt, row->normalDef, row->magicDef};
    // Indexes count from 1 and the arrays from 0; anything outside 1 to 5 hides the bar.
    if (index < 1 || index > 5 || !skin_) return hide();
    current_ = current[index - 1];
    max_ = most[index - 1];
    if (attrMc_) attrMc_->gotoAndStop(ATTR_FRAME[index]);
    if (attTxt_) attTxt_->setText(std::to_string(current_) + "/" + std::to_string(max_));
    // WashFrame reads an empty text here as no wash result yet.
    if (attValueTxt) attValueTxt->setText("");
    // The stored value appears at once; the slide is kept for the wash result. A limit of 0 must
    // not be divided by.
    bar_.setFastProgress(max_ > 0 ? static_cast<double>(current_) / max_ : 0);
    skin_->setVisible(true);
}

void AttributeBar::updateWashValue(const rt::Value& data) {
    // A bar that was never given an attribute still has index 0 and ignores the reply.
    if (index < 1 || index > 5) return;
    const int next = data[index - 1].toInt();
    // From 40, an answer of 55 shows an up arrow with 15 and an answer of 30 a down arrow with 10.
    // No change counts as up, with 0.
    const int change = next - current_;
    if (attValueTxt)
        attValueTxt->setHtmlText(change >= 0
                                     ? StringUtil::setColor("↑" + std::to_string(change), "#18FE32")
                                     : StringUtil::setColor("↓" + std::to_string(-change), "#FF0000"));
    bar_.setProgress(max_ > 0 ? static_cast<double>(next) / max_ : 0);
}

void AttributeBar::hide() {
    if (skin_) skin_->setVisible(false);
}

}  // namespace smithy
