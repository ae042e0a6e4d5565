/*
 * Builds the tooltip of either icon as rows of small HTML paragraphs. show() stores the kind,
 * rebuilds the rows and hands the panel to TipsManager; when the manager reports the hide, the
 * rows are removed. The contents are computed at the moment of the tap, so the remaining times do
 * not run on while the tooltip is open.
 */
#include "game/view/ui/fixed/buffIcon/BuffDrugTips.h"

#include "engine/event/EventManager.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/DataIdTo.h"
#include "game/data/player/BuffDrugData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/BuffTable.h"
#include "game/data/table/ItemTable.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/text/TextField.h"
#include "runtime/value/Conversions.h"

namespace {

constexpr std::string_view WHITE = "#FFFFFF";
constexpr int LINE_SIZE = 20;
constexpr int TITLE_SIZE = 24;

// The text is escaped, so a "<" in it appears as a character and cannot open a tag. With `leading`
// the paragraph is wrapped in an outer tag that widens the line spacing.
std::string paragraph(std::string_view text, std::string_view color, int size, bool leading) {
    std::string html;
    if (leading) html += "<TEXTFORMAT LEADING=\"10\">";
    html += "<P ALIGN=\"LEFT\"><FONT COLOR=\"";
    html += color;
    html += "\" SIZE=\"" + std::to_string(size) + "\" LETTERSPACING=\"2\">";
    html += StringUtil::escapeHtml(text);
    html += "</FONT></P>";
    if (leading) html += "</TEXTFORMAT>";
    return html;
}

}  // namespace

// The listener is still registered if the tooltip is destroyed while it shows.
BuffDrugTips::~BuffDrugTips() {
    EventManager::removeEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &BuffDrugTips::onHide));
}

// Goes from the item to its buff row through id_1. An empty string means there is nothing to show,
// and build() then skips the row.
std::string BuffDrugTips::drugLine(int itemId, int type, double time) {
    const ItemTableVO* item = ItemTable::getTableVO(itemId);
    if (!item) return {};
    const auto buff = BuffTable::getRow(item->id_1);
    if (!buff) return {};
    std::string left;
    if (type == BuffDrugVO::UNTIL) {
        // The end time is in seconds and the clock is divided down from milliseconds: an end at
        // 5000 with the clock at 4940000 leaves 60.
        const double s = time - TimeUtils::getTime() / 1000;
        // Written as a negation so that a NaN is dropped too, along with drugs that have run out.
        if (!(s > 0)) return {};
        left = TimeUtils::getTimeStr(s, 1);
    } else {
        left = rt::numberToString(time) + LanguageConfig::getMsg(MSG_FIGHTS);
    }
    return DataIdTo::toString(buff->attr) + " +" + std::to_string(buff->num) + "(" + left + ")";
}

// The tooltip has to be owned by a shared_ptr, as BuffDrugIcon does, because shared_from_this() is
// used to pass it on.
void BuffDrugTips::show(int x, int y, int kind) {
    kind_ = kind;
    setX(x);
    setY(y);
    build();
    EventManager::addEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &BuffDrugTips::onHide));
    TipsManager::showTips(std::static_pointer_cast<BaseTips>(shared_from_this()));
}

void BuffDrugTips::build() {
    beginRows();
    if (kind_ == HP_BAG) {
        addLine(LanguageConfig::getMsg(MSG_HP_BAG_TITLE), TITLE_COLOR, TITLE_SIZE);
        // The text wraps at the greatest panel width less the frame's margin on both sides.
        addParagraph(LanguageConfig::getMsg(MSG_HP_BAG_TEXT), MAX_WIDTH - 2 * OUT_FRAME_DISTANCE_X);
        addLineRow();
        addLine(LanguageConfig::getMsg(MSG_HP_BAG_LEFT) + ":" + std::to_string(PlayerData::hpBagValue()),
                WHITE, LINE_SIZE);
    } else {
        addLine(LanguageConfig::getMsg(MSG_DRUG_TITLE), TITLE_COLOR, TITLE_SIZE);
        addLineRow();
        for (const auto& drug : BuffDrugData::data) {
            if (!drug) continue;
            const std::string line = drugLine(drug->itemId, drug->type, drug->time);
            if (!line.empty()) addLine(line, WHITE, LINE_SIZE);
        }
    }
    // Must come before the title is placed, since that uses the final panelW: a panel of 300 and a
    // title of 100 put the title at x 100.
    finishRows();
    // The title stands centred over the finished width.
    if (const auto& title = txtList[0]; title && title->parent() == this)
        title->setX((panelW - static_cast<int>(title->textWidth())) >> 1);
}

void BuffDrugTips::addLine(std::string_view text, std::string_view color, int size) {
    addTxtRow(paragraph(text, color, size, false));
}

void BuffDrugTips::addParagraph(std::string_view text, int width) {
    addWrapTxtRow(paragraph(text, WHITE, LINE_SIZE, true), width);
}

// Unhooks itself, so later hides of other tooltips do not reach it until the next show() registers
// it again.
void BuffDrugTips::onHide(const rt::Value&) {
    EventManager::removeEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &BuffDrugTips::onHide));
    removeChildren();
}
