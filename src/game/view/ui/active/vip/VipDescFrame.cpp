/*
 * Lists what one VIP level grants and lets the player drag the list. updateFrame asks items for
 * the level's entries, groups them in pairs and gives them to the list, whose VipDescTile rows
 * draw them; level 0 gets a single centred text instead. updateFrame also sets dragOn_, which
 * decides whether touch moves reach the list. Touches are heard between show and hide.
 */
#include "game/view/ui/active/vip/VipDescFrame.h"

#include <cmath>
#include <string>

#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/table/VipTable.h"
#include "game/data/table/tableVO/VipTableVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/vip/VipDescTile.h"
#include "game/view/ui/active/vip/VipPrivilege.h"
#include "runtime/display/Rectangle.h"
#include "runtime/text/TextField.h"

namespace {

using Shown = VipPrivilege::Shown;

// The value shown for a privilege, or nothing when the level gives none.
std::optional<std::string> valueOf(const VipPrivilege& p, const VipTableVO& row, const VipTableVO* base) {
    const double own = p.read(row);
    // The level's own value decides, before any base is added: a privilege at 0 is left out even
    // where level 0 has a value for it.
    if (own == 0 || p.shown == Shown::NEVER) return std::nullopt;
    switch (p.shown) {
        case Shown::SUM:
            // With 3 in the row and 5 at level 0 this shows "8"; without a level 0 row it shows
            // "3".
            return std::to_string(static_cast<long long>(own + (base ? p.read(*base) : 0)));
        case Shown::ALONE:
            return std::to_string(static_cast<long long>(own));
        case Shown::PERCENT:
            // The sign is dropped and the fraction cut: both 0.25 and -0.25 show "25%".
            return std::to_string(static_cast<long long>(std::trunc(std::fabs(own) * 100))) + "%";
        case Shown::FIXED_SIX:
            return std::string("6");
        default:
            // An empty text is still a value, so the privilege is listed. A FLAG line has no "{0}"
            // for it to fill.
            return std::string();
    }
}

}  // namespace

VipDescFrame::VipDescFrame(const std::shared_ptr<rt::DisplayObjectContainer>& skin) : skin_(skin) {
    if (!skin_) return;
    list_ = std::make_shared<TouchList>();
    list_->isAuto = false;
    list_->isInertia = true;
    list_->dir = std::string(TouchList::DIR_Y);
    list_->setup(skin_, TouchList::tileClass<VipDescTile>(), "tile_");
    // Rows that scroll past the list's frame are cut off at its edges.
    if (auto bg = skin_->getChildByName("bg"))
        skin_->setScrollRect(rt::Rectangle{0, 0, bg->width(), bg->height()});
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &VipDescFrame::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &VipDescFrame::onMoveEnd));
}

VipDescFrame::~VipDescFrame() {
    if (touch_) touch_->stop();
}

std::vector<rt::Value> VipDescFrame::items(int lv) {
    std::vector<rt::Value> out;
    const VipTableVO* row = VipTable::row(lv);
    // Level 0 has a row that serves as the base for the others, yet it lists nothing itself.
    if (!row || lv == 0) return out;
    const VipTableVO* base = VipTable::row(0);
    const auto& templates = VipDescTile::DESC_STR();
    const auto& all = VipPrivilege::all();
    for (size_t idx = 0; idx < all.size(); ++idx) {
        const auto value = valueOf(all[idx], *row, base);
        if (!value) continue;
        const auto line = templates.find(all[idx].field);
        if (line == templates.end()) continue;
        // The template is escaped before the value goes in. Escaping the finished line would turn
        // the colour markup around the value into visible text.
        const std::string info = StringUtil::substitute(StringUtil::escapeHtml(line->second),
                                                        StringUtil::setColor(*value, VALUE_COLOR));
        // idx is the place in the full privilege table, not in this result, because the tile picks
        // its icon frame by it. Skipped privileges therefore do not shift the icons of later ones.
        out.push_back(rt::Value::object({{"idx", static_cast<int>(idx)}, {"info", info}}));
    }
    return out;
}

void VipDescFrame::updateFrame(int lv) {
    if (!list_) return;
    // Removed for every level, so the text neither stays over another level's rows nor piles up
    // when level 0 is shown twice.
    if (zeroTxt_ && zeroTxt_->parent()) zeroTxt_->parent()->removeChild(zeroTxt_.get());
    rt::Value rows = rt::Value::array();
    if (!VipTable::row(lv)) {
        list_->update(rows, 0);
        dragOn_ = false;
        return;
    }
    if (lv == 0) {
        list_->update(rows, 0);
        dragOn_ = false;
        auto text = std::make_shared<rt::TextField>();
        text->setWidth(skin_->width());
        text->setHeight(40);
        text->setY(skin_->height() / 2 - 20);
        text->setHtmlText("<P ALIGN=\"center\"><FONT SIZE=\"20\" COLOR=\"#1EFF2E\">" +
                          StringUtil::escapeHtml(LanguageConfig::getMsg(MSG_LEVEL_ZERO)) + "</FONT></P>");
        text->setFilters({UiConfig::TXT_SHADOW});
        text->setMouseEnabled(false);
        zeroTxt_ = text;
        skin_->addChild(zeroTxt_);
        return;
    }
    const auto found = items(lv);
    // Five items make three rows, the last holding one item; the tile blanks the half that has no
    // object.
    for (size_t i = 0; i < found.size(); i += 2) {
        rt::Value pair = rt::Value::array({found[i]});
        if (i + 1 < found.size()) pair.push(found[i + 1]);
        rows.push(pair);
    }
    list_->update(rows, 0);
    // One row needs no dragging: two items stay fixed, three make a second row and turn it on.
    dragOn_ = found.size() > 2;
}

void VipDescFrame::show() {
    shown_ = true;
    if (touch_) touch_->start();
}

void VipDescFrame::hide() {
    shown_ = false;
    if (touch_) touch_->stop();
}

void VipDescFrame::onMove(const rt::Value&) {
    // With startY 300 and stageY 260 the list gets 40, so an upward drag is positive.
    if (dragOn_) list_->move(touch_->startY - touch_->stageY);
}

void VipDescFrame::onMoveEnd(const rt::Value&) {
    if (dragOn_) list_->moveEnd();
}
