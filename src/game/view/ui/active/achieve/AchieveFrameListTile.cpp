/*
 * Turns an achievement id into a drawn row of the list. setup prepares the skin once, then update
 * looks the id up in the AchieveData map of the chosen tab, keeps the result in row and runs the
 * three draw steps. Those steps read row and the skin without testing them again, so they have to
 * be reached through update. The tab and the first-use flag are static fields of AchieveFrame,
 * shared by the rows, and need their values before the list is filled.
 */
#include "game/view/ui/active/achieve/AchieveFrameListTile.h"

#include <optional>
#include <string>

#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/reward/AchieveData.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/tableVO/AchieveTableVO.h"
#include "game/data/table/tableVO/ItemTableVO.h"
#include "game/data/vo/PrizeVO.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/achieve/AchieveFrame.h"
#include "game/view/ui/base/BaseIcon.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

std::shared_ptr<rt::DisplayObjectContainer> holder(const std::shared_ptr<rt::DisplayObject>& skin) {
    return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
}

void setText(const std::shared_ptr<rt::DisplayObjectContainer>& skin, const char* name,
             const std::string& html) {
    if (auto field = skin ? skin->getChild<rt::TextField>(name) : nullptr) {
        field->setHtmlText(html);
        UiConfig::setTextFont(*field);
    }
}

// Switches off mouse input on the part itself and leaves its children alone. That is why setup
// turns off the children of the icon cell with a separate call.
void quiet(const std::shared_ptr<rt::DisplayObject>& part) {
    if (auto area = std::dynamic_pointer_cast<rt::InteractiveObject>(part)) area->setMouseEnabled(false);
}

}  // namespace

void AchieveFrameListTile::setup(const std::shared_ptr<rt::DisplayObject>& tileSkin,
                                 const std::shared_ptr<rt::DisplayObjectContainer>& list) {
    BaseUiTile::setup(tileSkin, list);
    auto s = holder(skin);
    if (!s) return;
    quiet(s->getChildByName("stateBtn"));
    quiet(s->getChildByName("iconBtnMc"));
    // The item's icon stands over the face's "necessityMc" place but belongs
    // to the tile: the face's frames come and go, the icon stays.
    auto face = s->getChild<rt::DisplayObjectContainer>("iconBtnMc");
    auto place = face ? face->getChildByName("necessityMc") : nullptr;
    cell_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(PublicAsset::icon());
    if (cell_ && face) {
        cell_->setMouseEnabled(false);
        cell_->setMouseChildren(false);
        // The cell is a child of the row, not of the face, so the face's own position is added to
        // the place's. A face at x 10 with the place at x 5 puts the cell at 15; without a place
        // it lies on the face's corner.
        cell_->setX(face->x() + (place ? place->x() : 0));
        cell_->setY(face->y() + (place ? place->y() : 0));
        s->addChild(cell_);
    }
    icon_ = std::make_shared<BaseIcon>(cell_);
}

// Gives back the same id that update was called with, or null while the row is hidden or cleared.
rt::Value AchieveFrameListTile::data() const {
    return row ? rt::Value(row->id) : rt::Value::null();
}

bool AchieveFrameListTile::hasMarker() const {
    return marker_ && marker_->parent();
}

void AchieveFrameListTile::update(const rt::Value& item) {
    // The same id can be present in one map and absent from the other, so listType decides whether
    // the row is found at all.
    const auto& byKey = AchieveFrame::listType == AchieveFrame::OVER_LIST ? AchieveData::targetOverListByKey
                                                                          : AchieveData::targetListByKey;
    // An item that is not a number takes the same path as an unknown id: row becomes null and the
    // tile is hidden.
    const auto found = item.isNumber() ? byKey.find(item.toInt()) : byKey.end();
    row = found == byKey.end() ? nullptr : found->second;
    if (!skin) return;
    skin->setVisible(static_cast<bool>(row));
    if (!row) return;
    drawIcon();
    drawPrize();
    drawState();
    auto s = holder(skin);
    // Table text is escaped before setColor wraps it, so characters such as "<" in it are not read
    // as markup while the colour tag still works.
    setText(s, "levelTxt",
            StringUtil::setColor(LanguageConfig::getMsg(MSG_LEVEL) + "：" + StringUtil::escapeHtml(row->lv),
                                 PLAIN_COLOR));
    setText(s, "txt", StringUtil::escapeHtml(LanguageConfig::getMsg(MSG_PRIZE) + "："));
}

// The item the goal is about, or the way to its screen with the first-use
// marker while the player has never taken one.
void AchieveFrameListTile::drawIcon() {
    auto face = holder(skin)->getChild<rt::MovieClip>("iconBtnMc");
    // needItem 0 means no item is looked up. That case and an id the item table does not know both
    // end on frame 2, the face for the link to a screen.
    const auto* item = row->needItem ? ItemTable::getTableVO(row->needItem) : nullptr;
    if (face) face->gotoAndStop(item ? 1 : 2);
    if (cell_) cell_->setVisible(item != nullptr);
    if (item && icon_) icon_->setIcon(item->quality, item->icon, std::nullopt);
    const bool marked = !item && AchieveFrame::isFirst;
    if (marked) {
        // The marker is created on first need and then kept. Later draws only attach it to the
        // face or take it off, and hasMarker tells the two states apart by its parent.
        if (!marker_) {
            marker_ = rt::ClassRegistry::instance().create<rt::DisplayObject>(MARKER_CLASS);
            quiet(marker_);
        }
        if (marker_ && face) face->addChild(marker_);
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(marker_)) clip->play();
    } else if (marker_ && marker_->parent()) {
        marker_->parent()->removeChild(marker_.get());
    }
}

void AchieveFrameListTile::drawPrize() {
    auto prize = holder(skin)->getChild<rt::MovieClip>("prize");
    if (!prize || !row->drop) return;
    const std::string& name = row->drop->name;
    // The currency is recognised by its displayed name, so the drop's name must equal the language
    // message exactly. A name equal to message 274, for example, selects frame 1. The "kind" field
    // is looked up only when none of the four messages match.
    if (name == LanguageConfig::getMsg(273))
        prize->gotoAndStop(4);
    else if (name == LanguageConfig::getMsg(274))
        prize->gotoAndStop(1);
    else if (name == LanguageConfig::getMsg(321))
        prize->gotoAndStop(3);
    else if (name == LanguageConfig::getMsg(275))
        prize->gotoAndStop(2);
    else if (auto kind = prize->getChild<rt::TextField>("kind"))
        kind->setText(name);  // an item: its own name, not the last currency's
    if (auto num = prize->getChild<rt::TextField>("numTxt")) {
        num->setText(std::to_string(row->drop->num));
        UiConfig::setTextFont(*num);
    }
}

// Relies on listType being the one update used to find the row. A finished row gets frame 3 and a
// plain title without a count; an open row gets frame 1, the count and the button state.
void AchieveFrameListTile::drawState() {
    auto s = holder(skin);
    auto state = s->getChild<rt::MovieClip>("stateBtn");
    const std::string goal = LanguageConfig::getMsg(MSG_GOAL) + "：";
    if (AchieveFrame::listType == AchieveFrame::OVER_LIST) {
        if (state) state->gotoAndStop(3);
        setText(s, "titleTxt", StringUtil::setColor(StringUtil::escapeHtml(goal + row->txt), PLAIN_COLOR));
        return;
    }
    if (state) state->gotoAndStop(1);
    const auto progress = AchieveData::targetListCompleteNumber.find(row->id);
    const int done = progress == AchieveData::targetListCompleteNumber.end() ? 0 : progress->second;
    // A goal without a progress entry counts as 0 done and is not reached, even if num is 0. With
    // num 5, an entry of 3 gives "(3/5)" in the plain colour and a greyed button, and an entry of
    // 5 gives "(5/5)" in the reached colour.
    const bool reached = progress != AchieveData::targetListCompleteNumber.end() && done >= row->num;
    // The button is looked up after the frame has been set. The filter changes its look only; no
    // click is blocked here. An empty filter list removes the grey left by an earlier row.
    if (auto getBtn = state ? state->getChildByName("getBtn") : nullptr)
        getBtn->setFilters(reached ? std::vector<rt::BitmapFilter>{}
                                   : std::vector<rt::BitmapFilter>{UiConfig::DISABLE_CMF});
    const std::string rest = row->txt + "(" + std::to_string(done) + "/" + std::to_string(row->num) + ")";
    setText(s, "titleTxt",
            StringUtil::escapeHtml(goal) +
                StringUtil::setColor(StringUtil::escapeHtml(rest), reached ? REACHED_COLOR : PLAIN_COLOR));
}

// Dropping row makes data() return null. The icon and marker objects stay with the tile for its
// next update.
void AchieveFrameListTile::clear() {
    row.reset();
    if (skin) skin->setVisible(false);
}
