/*
 * Builds the tip for a fight role as a single column laid out from top to bottom. Each row is
 * placed at the running height y_, moves it down, and raises widest_ if it needs more room. Only
 * when the rows are done are the frame, the separator lines and the centred title fitted to the
 * resulting width. That size then serves to keep the tip on the stage before TipsManager shows it.
 * The bars, lists and skill rows are built once and reused by later shows.
 */
#include "game/view/fight/overlay/tips/RoleTips.h"

#include <algorithm>
#include <string>

#include "engine/system/StageManager.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/table/SkillTable.h"
#include "game/data/vo/FightRoleBaseVO.h"
#include "game/view/fight/FightMain.h"
#include "game/view/fight/buff/Buff.h"
#include "game/view/fight/scene/FightRole.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

// Message numbers looked up through LanguageConfig for the labels in front of the two bars.
constexpr int HP_LABEL = 278;
constexpr int MP_LABEL = 385;

std::string paragraph(const std::string& inner, int size, uint32_t colour) {
    return "<P ALIGN=\"left\"><FONT SIZE=\"" + std::to_string(size) + "\" COLOR=\"" +
           StringUtil::colorHex(colour) + "\" LETTERSPACING=\"2\">" + inner + "</FONT></P>";
}

// Falls back to an empty sprite, so a missing skin gives a blank piece instead of a null one.
std::shared_ptr<rt::DisplayObjectContainer> make(std::string_view className) {
    auto skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(className);
    return skin ? skin : std::make_shared<rt::Sprite>();
}

}  // namespace

void RoleTips::init() {
    hpBar.setup(make(HP_BAR_SKIN));
    mpBar.setup(make(MP_BAR_SKIN));
    // shared_from_this needs an object already owned by a shared_ptr, which is why this work is
    // done here and can't move into a constructor.
    auto self = std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this());
    buffList = std::make_shared<TipsBuffList>(self);
    deBuffList = std::make_shared<TipsBuffList>(self);
    for (auto& row : skillRows) {
        row = rt::ClassRegistry::instance().create<rt::Sprite>(SKILL_MC);
        if (!row) row = std::make_shared<rt::Sprite>();
    }
}

void RoleTips::show(const std::shared_ptr<FightRole>& role, double x, double y) {
    if (!role || !role->fightRoleBaseVo) return;
    // buffList doubles as the mark that init has run, so the pieces are built at the first show at
    // the latest.
    if (!buffList) init();
    // Layout has to come before place, which reads the tipsWidth and tipsHeight it computes.
    layout(*role);
    place(x, y);
    TipsManager::showTips(std::static_pointer_cast<BaseTips>(shared_from_this()));
}

// Resets the running layout state: height back to the top margin, no text fields taken, no width
// measured. Without it a second show would continue below the rows of the first.
void RoleTips::clear() {
    y_ = OUT_FRAME_DISTANCE_Y;
    txtUsed_ = 0;
    widest_ = 0;
    removeChildren();
    if (buffList) buffList->hide();
    if (deBuffList) deBuffList->hide();
    // The frame goes back in first, so that all rows added later are drawn over it.
    if (outFrame) addChild(outFrame);
    clearAllLine();
    linesUsed_.clear();
}

void RoleTips::hide() {
    // Taking the children off isn't enough: hiding the lists also stops their touch handling.
    removeChildren();
    if (buffList) buffList->hide();
    if (deBuffList) deBuffList->hide();
}

void RoleTips::layout(const FightRole& role) {
    clear();
    fightRoleBaseVo = role.fightRoleBaseVo;
    const FightRoleBaseVO& vo = *fightRoleBaseVo;
    const bool sideA = vo.team == FightMain::TEAM_A;
    // Names are the players' own texts.
    std::string name = StringUtil::escapeHtml(vo.name());
    // The colour tag is put on after escaping; the other way round the tag itself would be escaped
    // and appear as text.
    if (vo.quality != 0 && sideA)
        name = "<FONT COLOR=\"" + UiConfig::qualityHex(vo.quality) + "\">" + name + "</FONT>";
    rt::TextField* title =
        textRow(paragraph("Lv." + std::to_string(vo.lv()) + " " + name, TITLE_SIZE, TITLE_COLOR));
    barRow(HP_LABEL, hpBar, vo.hp, vo.maxHp);
    barRow(MP_LABEL, mpBar, vo.mp, vo.maxMp);
    if (sideA) skillRowsOf(vo);
    buffRows(role);

    // widest_ counts content only, so both side margins are added before the limits apply.
    tipsWidth = std::clamp(widest_ + 2 * OUT_FRAME_DISTANCE_X, MIN_WIDTH, MAX_WIDTH);
    tipsHeight = y_;
    setOutFrameSize(tipsWidth, tipsHeight);
    // The lines were placed before the final width was known, so they are stretched here to fill
    // the space between the margins.
    for (const auto& line : linesUsed_) line->setWidth(tipsWidth - 2 * OUT_FRAME_DISTANCE_X);
    // Centres the title: in a tip 300 wide, a title 120 wide lands at x = 90.
    if (title) title->setX((tipsWidth - static_cast<int>(title->width())) >> 1);
}

// A row of the shared text fields, unwrapped, sized to its text.
rt::TextField* RoleTips::textRow(const std::string& html) {
    // The fields are a fixed pool handed out in order; when it is used up, or the slot is empty,
    // the row is skipped and the caller gets null.
    if (txtUsed_ >= TXT_NUM || !txtList[static_cast<size_t>(txtUsed_)]) return nullptr;
    const auto& field = txtList[static_cast<size_t>(txtUsed_++)];
    field->setWordWrap(false);
    field->setHtmlText(html);
    UiConfig::setTextFont(*field);
    // Measured only after the text and font are set, since both decide the size.
    const int textW = static_cast<int>(field->textWidth());
    const int textH = static_cast<int>(field->textHeight());
    field->setWidth(textW + WIDTH_ADD);
    // The extra 20 gives the field itself room; the next row's position below is worked out from
    // the bare text height.
    field->setHeight(textH + 20);
    field->setX(OUT_FRAME_DISTANCE_X);
    field->setY(y_);
    addChild(field);
    y_ += textH + ROW_DISTANCE;
    widest_ = std::max(widest_, textW);
    return field.get();
}

void RoleTips::barRow(int message, TipsBar& bar, int value, int maximum) {
    // Kept before textRow moves y_ down, so that the bar stands beside its label and not under it.
    const int rowY = y_;
    rt::TextField* label = textRow(paragraph(LanguageConfig::getMsg(message), LABEL_SIZE, LABEL_COLOR));
    if (!label || !bar.skin) return;
    bar.setValue(value, maximum);
    const int barX = OUT_FRAME_DISTANCE_X + static_cast<int>(label->textWidth()) + BAR_GAP;
    bar.skin->setX(barX);
    bar.skin->setY(rowY + BAR_GAP);
    addChild(bar.skin);
    // barX already includes the left margin, which is taken off again because widest_ measures
    // content without margins.
    widest_ = std::max(widest_, barX + bar.skinWidth - OUT_FRAME_DISTANCE_X);
}

// One row per dice seat that holds a skill; the dice clip shows the seat.
void RoleTips::skillRowsOf(const FightRoleBaseVO& vo) {
    // With no skill at all, the separator line is left out too.
    const bool any =
        std::any_of(vo.skillList.begin(), vo.skillList.end(), [](const auto& s) { return s != nullptr; });
    if (!any) return;
    if (line1) {
        line1->setX(OUT_FRAME_DISTANCE_X);
        line1->setY(y_);
        addChild(line1);
        linesUsed_.push_back(line1);
        y_ += static_cast<int>(line1->height()) + ROW_DISTANCE;
    }
    for (size_t seat = 0; seat < vo.skillList.size(); ++seat) {
        const auto& skill = vo.skillList[seat];
        if (!skill) continue;
        const auto& row = skillRows[seat];
        auto it = SkillTable::data.find(skill->tableId);
        // A skill missing from the table still gets its row, with an empty name and the colour of
        // quality 0.
        const auto table = it != SkillTable::data.end() ? it->second : nullptr;
        if (auto txt = row->getChild<rt::TextField>("txt")) {
            txt->setText(table ? table->name : "");
            txt->setTextColor(UiConfig::qualityToColor(table ? table->quality : 0));
            UiConfig::setTextFont(*txt);
        }
        // Seats count from 0 but clip frames from 1, so seat 0 shows frame 1 and seat 5 shows
        // frame 6.
        if (auto dice = row->getChild<rt::MovieClip>("diceMc")) dice->gotoAndStop(static_cast<int>(seat) + 1);
        row->setX(OUT_FRAME_DISTANCE_X);
        row->setY(y_);
        addChild(row);
        y_ += static_cast<int>(row->height()) + ROW_DISTANCE;
    }
}

// Only main buffs with an icon are listed, split into buffs and debuffs.
void RoleTips::buffRows(const FightRole& role) {
    buffs.clear();
    deBuffs.clear();
    for (const auto& buff : role.buffList.buffList) {
        if (!buff || !buff->buffTableVO || !buff->buffReportVO) continue;
        // A non-zero mainBuffId marks a buff that belongs to another one, and icon 0 means there
        // is no picture to show.
        if (buff->buffTableVO->mainBuffId != 0 || buff->buffTableVO->icon == 0) continue;
        (buff->buffTableVO->isDeBuff ? deBuffs : buffs).push_back(buff->buffReportVO);
    }
    if (!buffs.empty()) listRows(line2, *buffList, buffs);
    if (!deBuffs.empty()) listRows(line3, *deBuffList, deBuffs);
}

void RoleTips::listRows(const std::shared_ptr<rt::DisplayObject>& line, TipsBuffList& list,
                        const std::vector<std::shared_ptr<BuffReportVO>>& records) {
    if (line) {
        line->setX(OUT_FRAME_DISTANCE_X);
        line->setY(y_);
        addChild(line);
        linesUsed_.push_back(line);
        y_ += static_cast<int>(line->height()) + ROW_DISTANCE;
    }
    list.show(OUT_FRAME_DISTANCE_X - 5, y_, records);
    // The list's height is fixed by its skin, so two records take the same room in the tip as ten.
    y_ += static_cast<int>(list.height) + ROW_DISTANCE;
}

// Moved up or left only, so that the tip ends at the stage's edge.
void RoleTips::place(double x, double y) {
    // With a stage height of 640, a tip 200 high asked for at y = 500 moves up to 440; one that
    // fits stays where it was asked for.
    if (y + tipsHeight > StageManager::height) y = StageManager::height - tipsHeight;
    if (x + tipsWidth > StageManager::width) x = StageManager::width - tipsWidth;
    setX(x);
    setY(y);
}
