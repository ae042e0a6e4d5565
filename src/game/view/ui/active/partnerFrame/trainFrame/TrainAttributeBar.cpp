/*
 * Shows one attribute's trained value against its cap, and later a candidate value against both.
 * update() works out the current value, weight and cap from the partner and the tables and stores
 * them with the index. updateWashValue() relies on those stored numbers, so it has to follow an
 * update() for the same partner. Each update() also wipes the candidate text.
 */
#include "game/view/ui/active/partnerFrame/trainFrame/TrainAttributeBar.h"

#include <cstdlib>
#include <string>

#include "engine/ui/progressBar/BaseProgressBar.h"
#include "engine/util/StringUtil.h"
#include "game/data/table/partner/MateBringupTable.h"
#include "game/data/table/partner/MateBringupTableVO.h"
#include "game/data/table/partner/MateRecruitTable.h"
#include "game/data/table/partner/MateRecruitTableVO.h"
#include "game/data/table/partner/MateTypeTable.h"
#include "game/data/table/partner/MateTypeTableVO.h"
#include "game/data/vo/PartnerVO.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

TrainAttributeBar::TrainAttributeBar(const std::shared_ptr<rt::DisplayObjectContainer>& skin) : skin_(skin) {
    if (!skin_) return;
    attValueTxt = skin_->getChild<rt::TextField>("attValueTxt");
    bar_ = std::make_shared<BaseProgressBar>();
    bar_->setup(skin_->getChildByName("blueBar"), TWEEN_MS);
}

std::array<int, TrainAttributeBar::ATTRS + 1> TrainAttributeBar::currents(const PartnerVO& vo) {
    return {0, vo.trainMaxHp, vo.trainNormalAtt, vo.trainMagicAtt, vo.trainNormalDef, vo.trainMagicDef};
}

// The quality comes from the recruit row and the level from the partner's fight record. If either
// row is missing all entries are 0, which makes the cap 0.
std::array<int, TrainAttributeBar::ATTRS + 1> TrainAttributeBar::baseCaps(const PartnerVO& vo) {
    const auto* kind = MateRecruitTable::getTableVO(vo.tableId);
    const auto* row = kind ? MateBringupTable::getTableVO(kind->quality, vo.fightPlayerVO->lv()) : nullptr;
    if (!row) return {};
    return {0, row->maxHp, row->normalAtt, row->magicAtt, row->normalDef, row->magicDef};
}

std::array<int, TrainAttributeBar::ATTRS + 1> TrainAttributeBar::weights(const PartnerVO& vo) {
    const auto* kind = MateRecruitTable::getTableVO(vo.tableId);
    const auto* row = kind ? MateTypeTable::getTableVO(kind->type) : nullptr;
    if (!row) return {};
    return {0, row->maxHp, row->normalAtt, row->magicAtt, row->normalDef, row->magicDef};
}

// The weight is divided first: 100 at 2900 is 28, not 29.
int TrainAttributeBar::capOf(int baseCap, int weight) {
    // 0.29 has no exact binary form, so 100 times it lands just below 29 and the cast drops the
    // fraction.
    return static_cast<int>(baseCap * (weight / 10000.0));
}

void TrainAttributeBar::update(const std::shared_ptr<PartnerVO>& vo, int index) {
    if (!skin_ || !vo || index < 1 || index > ATTRS) return;
    index_ = index;
    current_ = currents(*vo)[index];
    weight_ = weights(*vo)[index];
    cap_ = capOf(baseCaps(*vo)[index], weight_);
    if (auto attr = skin_->getChild<rt::MovieClip>("attrMc")) attr->gotoAndStop(index);
    if (auto value = skin_->getChild<rt::TextField>("attTxt"))
        value->setText(std::to_string(current_) + "/" + std::to_string(cap_));
    if (attValueTxt) attValueTxt->setText("");
    // A tween still running from an earlier candidate would go on moving the bar after the value
    // set next.
    bar_->clearTween();
    // 150 of 600 fills 0.25 of the bar; a cap of 0 is caught first because it can't be a divisor.
    bar_->setFastProgress(weight_ == 0 || cap_ == 0 ? 0 : static_cast<double>(current_) / cap_);
}

void TrainAttributeBar::updateWashValue(const rt::Value& reply) {
    if (!skin_ || !attValueTxt) return;
    // With no weight the attribute can't grow, so the reply isn't read at all.
    if (weight_ == 0) {
        attValueTxt->setHtmlText(StringUtil::setColor("↑0", "#18FE32"));
        bar_->setProgress(0);
        return;
    }
    // The reply counts from 0 and attributes from 1, so attribute 3 reads reply[2].
    const int candidate = reply[static_cast<size_t>(index_ - 1)].toInt();
    // With 120 trained, a candidate of 135 shows ↑15 and one of 110 shows ↓10; no change counts as
    // a rise and shows ↑0.
    const int change = candidate - current_;
    attValueTxt->setHtmlText(change >= 0
                                 ? StringUtil::setColor("↑" + std::to_string(change), "#18FE32")
                                 : StringUtil::setColor("↓" + std::to_string(std::abs(change)), "#FF0000"));
    bar_->setProgress(cap_ == 0 ? 0 : static_cast<double>(candidate) / cap_);
}
