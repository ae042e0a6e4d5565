/*
 * Turns a meridian's levels into panel text and decides whether a further step is offered.
 * update() stores its four numbers first; the sums, the chain bonus and the step area are then
 * worked out from them and the AcuTable rows. The rows are read as running totals, so a
 * half-finished layer mixes its own row with the one before. reevaluateButton() can also be called
 * alone, to judge the cost again without redrawing the rest.
 */
#include "game/view/ui/active/acu/AcuAttributeFrame.h"

#include "engine/ui/TouchBtn.h"
#include "engine/util/NumToString.h"
#include "game/LanguageConfig.h"
#include "game/data/player/AcuData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/AcuTable.h"
#include "game/data/table/tableVO/AcuTableVO.h"
#include "game/view/ui/active/skill/SkillText.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/value/Value.h"

namespace {

// Frames of the "rushAcuMc" clip. AcuFrame::rushAcu() tests for the first one as a plain 1, so the
// two must change together.
enum StepFrame { STEP = 1, CONDITION = 2, TOP = 3 };
constexpr int MSG_MERIDIAN = 639, MSG_LAYER = 640, MSG_LIMIT = 641, MSG_BONUS = 642, MSG_CHAIN = 643,
              MSG_LIFE = 278, MSG_OUTER = 280, MSG_INNER = 281, MSG_LEVEL = 99999;

const std::vector<int> LIST_A{581, 582, 583, 584, 585, 586, 587, 588, 589};
const std::vector<int> LIST_B{590, 591, 592, 593, 594, 595, 596, 597, 598};
// The ids have a gap, 604 is followed by 606, so a point's id has to be looked up and cannot be
// counted from the first.
const std::vector<int> LIST_C{599, 600, 601, 602, 603, 604, 606, 607, 608};
const std::vector<int> LIST_D{609, 610, 611, 612, 613, 614, 615, 616, 617};
const std::vector<int> LIST_E{618, 619, 620, 621, 622, 623, 624, 625, 626};
const std::vector<int> LIST_F{627, 628, 629, 630, 631, 632, 633, 634, 635, 636, 637, 638};

std::string valuePart(const std::string& value, bool nonZero) {
    return SkillText::font(nonZero ? "#22FF2E" : "#FFFFFF", " +" + value);
}

}  // namespace

// Entry 0 is empty so that a kind index can be used directly; kinds 1 and 4, 2 and 5, 3 and 6
// share a list. The lists are copied at start-up in order of definition, so they must stay above
// this array.
const std::array<std::vector<int>, 10> AcuAttributeFrame::allArr{
    std::vector<int>{}, LIST_A, LIST_B, LIST_C, LIST_A, LIST_B, LIST_C, LIST_D, LIST_E, LIST_F};

int AcuAttributeFrame::attributeName(int point) {
    // 1 is odd as well, so it has to be tested before the parity.
    if (point == 1) return MSG_LIFE;
    return point % 2 == 0 ? MSG_OUTER : MSG_INNER;
}

AcuAttributeFrame::AcuAttributeFrame(const std::shared_ptr<rt::DisplayObjectContainer>& skin) : skin_(skin) {}

void AcuAttributeFrame::update(int p_minorLv, int p_mainLv, int p_index, int p_type) {
    minorLv = p_minorLv;
    mainLv = p_mainLv;
    index = p_index;
    type = p_type;
    // An index outside 1 to 9 gives an empty name instead of a read past KIND_NAME.
    const std::string kind = index >= 1 && index <= 9 ? LanguageConfig::getMsg(KIND_NAME[index]) : "";
    SkillText::set(skin_, "nameTxt", kind + LanguageConfig::getMsg(MSG_MERIDIAN));
    SkillText::set(skin_, "lvTxt", NumToString::oneSmall(mainLv) + LanguageConfig::getMsg(MSG_LAYER));
    SkillText::set(skin_, "attrTxt", attrText(), true);
    updateStepArea();
}

// An open point counts with the shown layer's total, a closed one with the total of the layer
// before. With minorLv 3 and mainLv 2, points 1 to 3 read layer 2 and points 4 to 9 layer 1. A
// missing row or point counts as 0.
int AcuAttributeFrame::valueOf(int point) const {
    auto pick = [point](const std::shared_ptr<AcuTableVO>& row) {
        if (!row) return 0;
        auto found = row->acuObj.find(point);
        return found == row->acuObj.end() ? 0 : found->second;
    };
    if (point <= minorLv) return pick(AcuTable::getVO(type, mainLv));
    return pick(AcuTable::getVO(type, mainLv - 1));
}

// The difference of two running totals, whether or not the point is open: 50 in this layer and 30
// in the one before give 20. Without an earlier row the total itself is the gain.
int AcuAttributeFrame::gainOf(int point) const {
    auto cur = AcuTable::getVO(type, mainLv);
    auto prev = AcuTable::getVO(type, mainLv - 1);
    auto pick = [point](const std::shared_ptr<AcuTableVO>& row) {
        auto found = row->acuObj.find(point);
        return found == row->acuObj.end() ? 0 : found->second;
    };
    // pick() here does not test for null, so both rows are checked before it is called.
    if (!cur) return 0;
    return prev ? pick(cur) - pick(prev) : pick(cur);
}

std::array<int, 3> AcuAttributeFrame::getNormalValueArr() const {
    return {valueOf(1), valueOf(2) + valueOf(4) + valueOf(6) + valueOf(8),
            valueOf(3) + valueOf(5) + valueOf(7) + valueOf(9)};
}

// A layer's chain bonus counts only once all nine points are open; until then the layer before
// supplies it. The table holds hundredths of a percent: 150 gives 1.5.
double AcuAttributeFrame::chainPercent() const {
    auto row = minorLv == 9 ? AcuTable::getVO(type, mainLv) : AcuTable::getVO(type, mainLv - 1);
    return row ? row->allChain / 100.0 : 0;
}

std::string AcuAttributeFrame::attrText() const {
    const auto sums = getNormalValueArr();
    const std::string kind = index >= 1 && index <= 9 ? LanguageConfig::getMsg(KIND_NAME[index]) : "";
    const double chain = chainPercent();
    // The shortest decimal form: 1.5, 2.
    const std::string chainText = rt::Value(chain).toString();
    std::string text = SkillText::font("#ffc600", LanguageConfig::getMsg(MSG_BONUS) + "：") + "<br>";
    // Same order as the sums of getNormalValueArr(), since both are read with one index.
    const int names[] = {MSG_LIFE, MSG_OUTER, MSG_INNER};
    for (int i = 0; i < 3; ++i)
        text += LanguageConfig::getMsg(names[i]) + valuePart(std::to_string(sums[i]), sums[i] != 0) + "<br>";
    text += kind + LanguageConfig::getMsg(MSG_CHAIN) + valuePart(chainText + "%", chain != 0) + "<br>";
    return text;
}

void AcuAttributeFrame::updateStepArea() {
    auto area = skin_ ? skin_->getChild<rt::MovieClip>("rushAcuMc") : nullptr;
    if (!area) return;
    if (mainLv == AcuData::TOP_MAIN_LV && minorLv == AcuData::TOP_MINOR_LV) {
        area->gotoAndStop(TOP);
        return;
    }
    const int limit = AcuData::getLimitLv(type, mainLv);
    // No row for the layer: nothing further can be offered.
    if (limit < 0) {
        area->gotoAndStop(TOP);
        return;
    }
    // Reaching the limit is enough: with limit 30, a level 30 player gets the button.
    if (PlayerData::lv() >= limit) {
        // The frame must be switched first, as reevaluateButton() returns at once on any other
        // frame.
        area->gotoAndStop(STEP);
        reevaluateButton();
        return;
    }
    area->gotoAndStop(CONDITION);
    SkillText::set(area, "limitTxt",
                   SkillText::font("#FF0000", LanguageConfig::getMsg(MSG_LIMIT)) +
                       SkillText::font("#22FF2E", std::to_string(limit) + LanguageConfig::getMsg(MSG_LEVEL)),
                   true);
}

void AcuAttributeFrame::reevaluateButton() {
    auto area = skin_ ? skin_->getChild<rt::MovieClip>("rushAcuMc") : nullptr;
    if (!area || area->currentFrame() != STEP) return;
    auto cur = AcuTable::getVO(type, mainLv);
    const int cost = cur ? cur->needLearn : 0;
    // Points equal to the cost suffice; without a table row the cost is 0.
    const bool enough = PlayerData::learn() >= cost;
    SkillText::set(area, "learnTxt", SkillText::font(enough ? "#FFFFFF" : "#FF0000", std::to_string(cost)),
                   true);
    if (auto btn = area->getChild<TouchBtn>("rushAcuBtn")) btn->setDisable(!enough);
}
