/*
 * Writes the looked-at role's figures into the text fields of one page. show() attaches the page
 * and redraws it from LookData::fightRoleVO each time, so the page keeps no copy of the figures
 * and a role changed while it is open appears at the next show(). hide() only detaches the page.
 */
#include "game/view/ui/popup/look/LookAttrFrame.h"

#include <cmath>

#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/look/LookData.h"
#include "game/data/vo/FightRoleBaseVO.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"
#include "runtime/value/Conversions.h"

LookAttrFrame::LookAttrFrame(std::shared_ptr<rt::DisplayObjectContainer> part,
                             std::shared_ptr<rt::DisplayObjectContainer> parent)
    : part_(std::move(part)), parent_(parent) {
    if (part_) part_->setMouseChildren(false);
}

void LookAttrFrame::show() {
    // The parent is held weakly, so this page does not keep the popup's skin alive; once that is
    // gone show() does nothing.
    auto parent = parent_.lock();
    if (!part_ || !parent) return;
    parent->addChild(part_);
    draw();
}

void LookAttrFrame::hide() {
    if (part_ && part_->parent()) part_->parent()->removeChild(part_.get());
}

std::string LookAttrFrame::row(int labelMsg, const std::string& value) {
    return StringUtil::setColor(LanguageConfig::getMsg(labelMsg) + "：", LABEL_COLOR) +
           StringUtil::setColor(value, VALUE_COLOR);
}

std::string LookAttrFrame::percent(double hundredths) {
    return rt::numberToString(std::round(hundredths) / 100);
}

void LookAttrFrame::draw() {
    const auto& role = LookData::fightRoleVO;
    if (!role || !part_) return;
    auto n = [](double v) { return rt::numberToString(v); };
    // The texts are built before any field is looked up, so baseRoleVO must be set whenever the
    // role is. The "%" of block and crit is added after row(), outside the value's colour tag.
    const struct {
        std::string_view field;
        std::string html;
    } rows[] = {
        {"hpTxt", row(278, n(role->maxHp))},
        {"rageTxt", row(385, n(role->maxMp))},
        {"normalAttTxt", row(280, n(role->normalAtt))},
        {"magicAttTxt", row(281, n(role->magicAtt))},
        {"normalDefTxt", row(282, n(role->normalDef))},
        {"magicDefTxt", row(283, n(role->magicDef))},
        {"practiceTxt", row(297, n(role->baseRoleVO->practice))},
        {"geTxt", row(676, n(role->baseRoleVO->ge))},
        {"agileTxt", row(286, n(role->agile))},
        {"blockTxt", row(291, percent(role->block)) + "%"},
        {"critTxt", row(292, percent(role->crit)) + "%"},
        {"rageAddTxt", row(419, n(role->rageAdd))},
        {"scoreTxt", n(role->baseRoleVO->strength)},
    };
    for (const auto& r : rows) {
        auto field = part_->getChild<rt::TextField>(r.field);
        // A skin without one of the fields still gets the others filled.
        if (!field) continue;
        field->setHtmlText(r.html);
        UiConfig::setTextFont(*field);
    }
}
