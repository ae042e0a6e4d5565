/*
 * Draws the gild tab for the piece in data and sends the gild request. update rebuilds everything
 * from the piece's current quality and star, or blanks the tab when data holds no equipment. A tap
 * on the button checks the same refusal rule that greys it, remembers the old quality for the bar
 * and sends; the reply brings a message and perhaps a flash. prevQuality carries knowledge from
 * the click to the next drawBar, so it must be set before the request goes out.
 */
#include "game/view/ui/active/smithy/gildFrame/GildFrame.h"

#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/player/EquData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/VipData.h"
#include "game/data/table/EquAddTable.h"
#include "game/data/table/EquQualityUpTable.h"
#include "game/data/table/EquTable.h"
#include "game/data/table/VipTable.h"
#include "game/data/table/tableVO/EquQualityUpTableVO.h"
#include "game/data/table/tableVO/EquTableVO.h"
#include "game/data/vo/EquVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace smithy {

namespace {

constexpr int BAR_TIME = 300;
constexpr int TOP_QUALITY = 6;

// Sums the stock of every id in the list, since the stone kinds are interchangeable here.
int stonesHeld() {
    return ItemData::getItemNumFromIdList(EquQualityUpTable::NEED_ITEM_ID);
}

}  // namespace

GildFrame::GildFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : SmithyTab(parent, CLASS_NAME) {
    if (auto progress = skin_->getChild<rt::DisplayObjectContainer>("progressBarMc")) {
        progress->setMouseChildren(false);
        bar_.setup(progress->getChildByName("bar"), BAR_TIME);
    }
    if (auto lv = skin_->getChild<rt::MovieClip>("lvMc")) lv->setMouseEnabled(false);
}

void GildFrame::update() {
    drawIcon();
    auto equ = std::dynamic_pointer_cast<EquVO>(data);
    auto lvMc = skin_->getChild<rt::MovieClip>("lvMc");
    auto bottom = skin_->getChild<rt::DisplayObjectContainer>("bottomMc");
    if (!equ) {
        // Drops the step of the former piece, so its cost can't be taken for the next one.
        equQualityUpTableVO = nullptr;
        if (auto name = text("nameTxt")) name->setText("");
        fillColumn("attTxt", nullptr);
        fillColumn("attValueTxt", nullptr);
        if (auto field = text("spendTxt")) field->setText("");
        if (auto field = text("probabilityTxt")) field->setText("");
        bar_.setProgress(0);
        if (lvMc) lvMc->setVisible(false);
        if (bottom) bottom->setVisible(false);
        return;
    }
    if (lvMc) {
        lvMc->gotoAndStop(equ->quality);
        lvMc->setVisible(true);
    }
    // The grid behind the bar has a frame of its own for quality 2; the other qualities share
    // frame 2.
    if (auto progress = skin_->getChild<rt::DisplayObjectContainer>("progressBarMc"))
        if (auto grid = progress->getChild<rt::MovieClip>("gridMc"))
            grid->gotoAndStop(equ->quality == 2 ? 1 : 2);
    drawBar(*equ);
    const EquTableVO* kind = EquTable::getTableVO(equ->tableId);
    if (auto name = text("nameTxt"))
        name->setHtmlText(pieceName(kind ? kind->name : "", equ->addNum, equ->quality));
    drawAttributes(*equ);
    drawBottom(*equ);
}

// Moves the bar to the star's share, so 3 stars give 0.6. When the last step completed a quality
// the target is 0, and the bar first runs to full instead of sliding backwards.
void GildFrame::drawBar(const EquVO& equ) {
    const double target = equ.star * STAR_STEP;
    // A step to the next quality fills the bar before it empties.
    const bool wrapped = bar_.getValue() == 4 * STAR_STEP && target == 0;
    // From quality 2 the step to 3 is recognised by the quality remembered at the click, whatever
    // the bar showed before.
    const bool fromTwo = prevQuality == 2 && equ.quality == 3 && target == 0;
    if (wrapped || fromTwo) {
        // Used up here, so a later redraw at quality 3 with no stars doesn't play the fill again.
        prevQuality = 0;
        // The drop to 0 waits in the callback for the fill to end; set at once, it would cut the
        // fill short.
        bar_.setProgress(1, rt::listener([this](const rt::Value&) { bar_.setFastProgress(0); }));
        return;
    }
    bar_.setProgress(target);
}

// Fills two columns with the same sums, one with the bonus row of the present quality and one with
// that of the next. Both use the same addNum, so the difference shows what quality alone brings.
void GildFrame::drawAttributes(const EquVO& equ) {
    const EquTableVO* kind = EquTable::getTableVO(equ.tableId);
    if (!kind) {
        fillColumn("attTxt", nullptr);
        fillColumn("attValueTxt", nullptr);
        return;
    }
    const auto now = equSum(
        *kind, equ, EquAddTable::getEquAddTableVO(equ.addNum, equ.quality, kind->mainType, kind->minorType));
    fillColumn("attTxt", &now);
    const auto* higher =
        EquAddTable::getEquAddTableVO(equ.addNum, equ.quality + 1, kind->mainType, kind->minorType);
    // No bonus row one quality up means there is nothing to compare with, so the second column
    // stays empty.
    if (!higher) return fillColumn("attValueTxt", nullptr);
    const auto next = equSum(*kind, equ, higher);
    fillColumn("attValueTxt", &next);
}

void GildFrame::drawBottom(const EquVO& equ) {
    auto bottom = skin_->getChild<rt::DisplayObjectContainer>("bottomMc");
    if (!bottom) return;
    bottom->setVisible(true);
    equQualityUpTableVO = EquQualityUpTable::getQualityUpTableVO(equ.quality, equ.star);
    auto btn = bottom->getChild<TouchBtn>("gildBtn");
    auto rate = bottom->getChild<rt::TextField>("probabilityTxt");
    auto spend = bottom->getChild<rt::TextField>("spendTxt");
    // No table row for this quality and star means no further step: the texts are emptied and the
    // button is disabled.
    if (!equQualityUpTableVO) {
        if (rate) rate->setText("");
        if (spend) spend->setText("");
        if (btn) btn->setDisable(true);
        return;
    }
    // The shown rate is the table's rate plus the VIP percentage, capped in the text: 95 and 10
    // make 105 and read "100%".
    const int shown = equQualityUpTableVO->rate + VipTable::qualityUpPercent(VipData::lv);
    if (rate) rate->setText(shown >= 100 ? "100%" : std::to_string(shown) + "%");
    if (spend)
        UiConfig::setColor(*spend, std::to_string(equQualityUpTableVO->num),
                           stonesHeld() < equQualityUpTableVO->num);
    // clickGildBtn asks the same question again, because the stock or the piece may change between
    // drawing and tapping.
    if (btn) btn->setDisable(EquData::getQualityUpError(equ, equQualityUpTableVO->num).has_value());
}

void GildFrame::onTap(const std::string& name, const std::shared_ptr<rt::DisplayObject>&) {
    if (name == "gildBtn") {
        clickGildBtn();
    } else if (name == ITEM_SKIN_NAME) {
        showTips();
    }
}

void GildFrame::clickGildBtn() {
    auto equ = std::dynamic_pointer_cast<EquVO>(data);
    if (!equ) return;
    const int need = equQualityUpTableVO ? equQualityUpTableVO->num : 0;
    if (auto refusal = EquData::getQualityUpError(*equ, need)) return Message::show(*refusal);
    auto finish = BusyReply::begin(0);
    prevQuality = equ->quality;
    auto self = std::static_pointer_cast<GildFrame>(shared_from_this());
    // The reply may come after the tab is closed or destroyed, so the callback holds it weakly.
    // The result message is shown either way; the effect needs a tab that is still on screen.
    EquData::qualityUp(equ->serverId, [weak = std::weak_ptr<GildFrame>(self), finish](int result) {
        // A false return means this reply no longer counts, and it is dropped without a message.
        if (!finish()) return;
        if (result != 1) return Message::show(LanguageConfig::getMsg(MSG_FAIL));
        Message::show(LanguageConfig::getMsg(MSG_SUCCESS));
        auto tab = weak.lock();
        if (!tab || !tab->isShown()) return;
        // Only a step that reached a new quality flashes.
        auto piece = std::dynamic_pointer_cast<EquVO>(tab->data);
        if (piece && piece->star == 0) tab->playItemEffect();
    });
}

}  // namespace smithy
