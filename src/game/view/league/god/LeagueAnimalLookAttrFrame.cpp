/*
 * Fills the attribute tab inside the look popup with one animal's figures. The constructor binds
 * the two bars of the movie part and detaches the part; show puts it back and writes each figure
 * from the record's fight role, and hide detaches it again. Fields are found by name in the part,
 * and one that is missing is skipped. Nothing is kept of the record, so a changed animal appears
 * only with another show or a direct call of expUpdate or hpUpdate.
 */
#include "game/view/league/god/LeagueAnimalLookAttrFrame.h"

#include <algorithm>
#include <charconv>

#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/vo/FightRoleBaseVO.h"
#include "game/data/vo/LeagueAnimalVO.h"
#include "game/view/league/god/LeagueAnimalDialog.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int NORMAL_ATT_MSG = 280, MAGIC_ATT_MSG = 281, NORMAL_DEF_MSG = 282, MAGIC_DEF_MSG = 283;
constexpr int AGILE_MSG = 286, BLOCK_MSG = 291, CRIT_MSG = 292, RAGE_ADD_MSG = 419;

std::shared_ptr<rt::TextField> barText(rt::DisplayObjectContainer& bar) {
    return bar.getChild<rt::TextField>("txt");
}

}  // namespace

LeagueAnimalLookAttrFrame::LeagueAnimalLookAttrFrame(std::shared_ptr<rt::DisplayObjectContainer> part,
                                                     std::shared_ptr<rt::DisplayObjectContainer> parent)
    : part_(std::move(part)), parent_(parent) {
    if (!part_) return;
    part_->setMouseEnabled(false);
    part_->setMouseChildren(false);
    if (auto exp = part_->getChild<rt::DisplayObjectContainer>("expBar"))
        expBar_.setup(exp->getChildByName("bar"), BAR_TWEEN_MS);
    if (auto hp = part_->getChild<rt::DisplayObjectContainer>("hpBar"))
        hpBar_.setup(hp->getChildByName("bar"), BAR_TWEEN_MS);
    // The part comes out of the popup's own movie and would be seen at once, so it is detached
    // until show.
    if (parent_.lock()) hide();
}

// to_chars writes the shortest form, so 500 gives "5%" and 1250 gives "12.5%", without padded
// zeros.
std::string LeagueAnimalLookAttrFrame::percent(double hundredths) {
    char digits[32];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, hundredths / 100);
    return (ec == std::errc() ? std::string(digits, end) : std::string("0")) + "%";
}

std::string LeagueAnimalLookAttrFrame::line(int labelMsg, const std::string& value) {
    return StringUtil::setColor(LanguageConfig::getMsg(labelMsg) + "：", LABEL_COLOUR) +
           StringUtil::setColor(value, VALUE_COLOUR);
}

void LeagueAnimalLookAttrFrame::show(const LeagueAnimalVO& vo) {
    auto parent = parent_.lock();
    // Without a fight role the part is not added, which leaves the tab blank rather than showing
    // the previous animal's figures.
    if (!part_ || !parent || !vo.fightRole) return;
    parent->addChild(part_);
    const FightRoleBaseVO& role = *vo.fightRole;
    expUpdate(role.baseRoleVO->exp, LeagueAnimalDialog::expOfLevel(vo));
    hpUpdate(role.hp, role.maxHp);
    setText("normalAttTxt", line(NORMAL_ATT_MSG, std::to_string(role.normalAtt)));
    setText("magicAttTxt", line(MAGIC_ATT_MSG, std::to_string(role.magicAtt)));
    setText("normalDefTxt", line(NORMAL_DEF_MSG, std::to_string(role.normalDef)));
    setText("magicDefTxt", line(MAGIC_DEF_MSG, std::to_string(role.magicDef)));
    setText("agileTxt", line(AGILE_MSG, std::to_string(role.agile)));
    setText("blockTxt", line(BLOCK_MSG, percent(role.block)));
    setText("critTxt", line(CRIT_MSG, percent(role.crit)));
    setText("rageAddTxt", line(RAGE_ADD_MSG, std::to_string(role.rageAdd)));
    if (auto score = part_->getChild<rt::TextField>("scoreTxt")) {
        score->setText(std::to_string(role.strength()));
        UiConfig::setTextFont(*score);
    }
}

void LeagueAnimalLookAttrFrame::hide() {
    if (part_ && part_->parent()) part_->parent()->removeChild(part_.get());
}

// Needs part_, which show has checked before calling; a caller from outside must have a part too.
void LeagueAnimalLookAttrFrame::expUpdate(int exp, int maxExp) {
    if (auto bar = part_->getChild<rt::DisplayObjectContainer>("expBar"))
        if (auto txt = barText(*bar)) {
            txt->setText(std::to_string(exp) + "/" + std::to_string(maxExp));
            UiConfig::setTextFont(*txt);
        }
    // The text keeps the raw figures while the bar is held to 0..1: 150 of 100 reads "150/100" on
    // a full bar. A maximum of 0, as expOfLevel gives without a table row, empties the bar instead
    // of dividing by it.
    expBar_.setProgress(maxExp > 0 ? std::clamp(static_cast<double>(exp) / maxExp, 0.0, 1.0) : 0);
}

void LeagueAnimalLookAttrFrame::hpUpdate(int hp, int maxHp) {
    if (auto bar = part_->getChild<rt::DisplayObjectContainer>("hpBar"))
        if (auto txt = barText(*bar)) {
            txt->setText(std::to_string(hp) + "/" + std::to_string(maxHp));
            UiConfig::setTextFont(*txt);
        }
    // The cast comes before the division to keep the fraction: 50 of 200 gives 0.25, where whole
    // numbers would give 0.
    hpBar_.setProgress(maxHp > 0 ? std::clamp(static_cast<double>(hp) / maxHp, 0.0, 1.0) : 0);
}

void LeagueAnimalLookAttrFrame::setText(const char* name, const std::string& html) {
    if (auto field = part_->getChild<rt::TextField>(name)) {
        field->setHtmlText(html);
        UiConfig::setTextFont(*field);
    }
}
