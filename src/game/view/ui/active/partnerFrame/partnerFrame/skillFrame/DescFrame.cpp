/*
 * Writes a skill or one of its styles into the description clip and decides which level-up button
 * state goes with it. The sign of the style index picks the branch, each branch first moves the
 * clip to its own frame, and the table rows then supply texts, costs and limits. The last index is
 * kept in currentSelectStyle, which SkillFrame reads back to know which style a level-up means.
 * The wash clip is only read, so its frame must be set before update is called.
 */
#include "game/view/ui/active/partnerFrame/partnerFrame/skillFrame/DescFrame.h"

#include <string>

#include "engine/ui/TouchBtn.h"
#include "engine/util/NumToString.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/DecodeString.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/SkillTable.h"
#include "game/data/table/skill/StyleTable.h"
#include "game/data/table/tableVO/SkillTableVO.h"
#include "game/data/table/tableVO/StyleTableVO.h"
#include "game/data/vo/SkillVO.h"
#include "game/manager/store/LanguageManager.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/partnerFrame/PartnerLook.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int SKILL_LEVEL_TIP = 20003;
constexpr int SPECIAL_TARGET = -4;

// Takes HTML, so plain table text has to be escaped by the caller. A field the current frame lacks
// is skipped.
void text(const rt::MovieClip& in, std::string_view name, const std::string& html) {
    if (auto field = in.getChild<rt::TextField>(name)) field->setHtmlText(html);
}

// White while the player's learn points cover the cost, red below it: a cost of 100 is white at
// 100 points and red at 99.
std::string cost(int needLearn) {
    return StringUtil::setColor(std::to_string(needLearn),
                                PlayerData::learn() >= needLearn ? "#FFFFFF" : "#FF0000");
}

}  // namespace

DescFrame::DescFrame(const std::shared_ptr<rt::MovieClip>& skin, const std::shared_ptr<rt::MovieClip>& washMc)
    : skin_(skin), washMc_(washMc) {}

// Frame 2 of the wash clip is the sign of a waiting result; without that clip nothing counts as
// pending.
bool DescFrame::washPending() const {
    return washMc_ && washMc_->currentFrame() == 2;
}

void DescFrame::update(const std::shared_ptr<SkillVO>& skill, int styleIndex) {
    // Stored before the null check, so the index changes even when there is nothing to draw.
    currentSelectStyle = styleIndex;
    if (!skin_ || !skill) return;
    if (styleIndex < 0)
        describeSkill(*skill);
    else
        describeStyle(*skill, styleIndex);
}

void DescFrame::describeSkill(const SkillVO& skill) {
    // The frame comes first because the fields are looked up among the children of the frame on
    // show.
    skin_->gotoAndStop(1);
    const auto row = SkillTable::getStyleMainTableVO(skill.tableId);
    if (!row) return;
    text(*skin_, "nameTxt", UiConfig::qualityText(row->name, row->quality));
    text(*skin_, "lvTxt",
         NumToString::oneSmall(skill.lv) + StringUtil::escapeHtml(LanguageManager::tip(SKILL_LEVEL_TIP)));
    text(*skin_, "explainTxt", StringUtil::escapeHtml(row->txt));
    text(*skin_, "mpTxt",
         LanguageConfig::getMsg(883) + " " + std::to_string(row->mp) + " " + LanguageConfig::getMsg(385));
    auto btns = skin_->getChild<rt::MovieClip>("skillBtnMc");
    if (!btns) return;
    // At the top level the buttons go to frame 2 and the method ends here, since no cost or time
    // applies.
    if (skill.lv >= row->maxLv) {
        btns->gotoAndStop(2);
        return;
    }
    btns->gotoAndStop(1);
    text(*btns, "practiceTxt", LanguageConfig::getMsg(884) + " " + std::to_string(row->getPractice));
    text(*btns, "needLearnTxt", cost(row->needLearn));
    text(*btns, "timeTxt", TimeUtils::getTimeFormat(row->needTime));
    if (auto up = btns->getChild<TouchBtn>("mainUpBtn"))
        up->setDisable(washPending() || PlayerData::learn() < row->needLearn);
}

void DescFrame::describeStyle(const SkillVO& skill, int index) {
    skin_->gotoAndStop(2);
    const auto row = SkillTable::getStyleMainTableVO(skill.tableId);
    if (!row || index < 0 || index >= static_cast<int>(row->styleList.size())) return;
    const int lv = skill.styleLvList[static_cast<size_t>(index)];
    const int styleId = row->styleList[static_cast<size_t>(index)];
    // Style rows are keyed by id and level, and level 0, a style not yet learned, needs a row too:
    // without one the rest of the panel is not written.
    const auto style = StyleTable::getTable(styleId, lv);
    if (!style) return;
    text(*skin_, "nameTxt", StringUtil::setColor(StringUtil::escapeHtml(style->name), "#FFFFFF"));
    text(*skin_, "explainTxt", StringUtil::escapeHtml(DecodeString::replaceField(style.get(), style->txt)));
    text(*skin_, "lvTxt",
         lv == 0 ? LanguageConfig::getMsg(885) : NumToString::oneSmall(lv) + LanguageConfig::getMsg(99999));
    text(*skin_, "mpTxt", "");
    if (auto btns = skin_->getChild<rt::MovieClip>("styleBtnMc")) {
        // Each style level asks one more skill level. A style that opens at 3 needs skill level 3
        // to leave level 0, and 5 to leave level 2.
        const int needSkillLv = row->styleOpenList[static_cast<size_t>(index)] + lv;
        // The end of a style is found by the next level having no row. It is tested before the
        // skill level, so a finished style never shows a requirement.
        if (!StyleTable::getTable(styleId, lv + 1)) {
            btns->gotoAndStop(3);
        } else if (skill.lv < needSkillLv) {
            btns->gotoAndStop(2);
            text(*btns, "needTxt",
                 StringUtil::setColor(LanguageConfig::getMsg(886) + StringUtil::escapeHtml(row->name) +
                                          LanguageConfig::getMsg(887),
                                      "#FF0000") +
                     StringUtil::setColor(NumToString::oneSmall(needSkillLv) + LanguageConfig::getMsg(693),
                                          "#22FF26"));
        } else {
            btns->gotoAndStop(1);
            text(*btns, "needLearnTxt", cost(row->needLearn));
            if (auto up = btns->getChild<TouchBtn>("styleUpBtn"))
                up->setDisable(washPending() || PlayerData::learn() < row->needLearn);
        }
    }
    if (auto target = skin_->getChild<rt::MovieClip>("attMc")) {
        // Only the first entry can switch to the special frame; the same value further back is
        // skipped by the loop below.
        if (!style->attTarget.empty() && style->attTarget.front() == SPECIAL_TARGET) {
            target->gotoAndStop(2);
        } else {
            target->gotoAndStop(1);
            // The cells keep their frames from the style described before, so all nine are put
            // back before the new ones are lit.
            for (int cell = 1; cell <= 9; ++cell)
                if (auto rect = target->getChild<rt::MovieClip>("rect_" + std::to_string(cell)))
                    rect->gotoAndStop(1);
            // Cell 4 is never lit: targets 1, 4 and 7 light rect_1 and rect_7 only.
            for (int cell : style->attTarget)
                if (cell != 4 && cell != SPECIAL_TARGET)
                    if (auto rect = target->getChild<rt::MovieClip>("rect_" + std::to_string(cell)))
                        rect->gotoAndStop(2);
        }
    }
}
