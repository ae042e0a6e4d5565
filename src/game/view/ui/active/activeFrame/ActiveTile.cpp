/*
 * Draws one prize row of any of three kinds and handles its claim and its tip. update decodes the
 * kind and index pair made by itemOf and sets at most one of the three row pointers; the other
 * methods find out which kind they deal with by testing these pointers. The state of a prize is
 * not stored in the tile but read from the player data at each draw and again on a click, so a
 * tile shows changes only after another update.
 */
#include "game/view/ui/active/activeFrame/ActiveTile.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/AttrData.h"
#include "game/data/player/OnlinePrizeData.h"
#include "game/data/table/DayOnlinePrizeTable.h"
#include "game/data/table/LvPrizeTable.h"
#include "game/data/table/TimePrizeTable.h"
#include "game/data/table/tableVO/DayOnlinePrizeTableVO.h"
#include "game/data/table/tableVO/LvPrizeTableVO.h"
#include "game/data/table/tableVO/TimePrizeTableVO.h"
#include "game/data/vo/PrizeVO.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/BaseIcon.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/reward/Reward.h"
#include "game/view/ui/tips/PrizeTip.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

constexpr double DAY_SECONDS = 86400;

bool holds(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

template <typename Row>
std::shared_ptr<Row> rowAt(const std::vector<std::shared_ptr<Row>>& table, const rt::Value& index) {
    // An index that is no number or lies outside the table gives null. With 3 rows, 0 to 2 are
    // found, while -1 and 3 are not.
    if (!index.isNumber()) return nullptr;
    const int i = index.toInt();
    return i >= 0 && i < static_cast<int>(table.size()) ? table[i] : nullptr;
}

void setText(const std::shared_ptr<rt::DisplayObjectContainer>& skin, const char* name,
             const std::string& text, std::optional<uint32_t> color = std::nullopt) {
    auto field = skin ? skin->getChild<rt::TextField>(name) : nullptr;
    if (!field) return;
    field->setMouseEnabled(false);
    field->setText(text);
    if (color) field->setTextColor(*color);
    UiConfig::setTextFont(*field);
}

// Sets the filters in both cases, because a reused tile could otherwise keep the grey of the row
// it showed before.
void grey(const std::shared_ptr<rt::DisplayObject>& part, bool greyed) {
    if (part)
        part->setFilters(greyed ? std::vector<rt::BitmapFilter>{UiConfig::DISABLE_CMF}
                                : std::vector<rt::BitmapFilter>{});
}

// The online time is kept in milliseconds, while totalTime in the prize table is in seconds; this
// brings the two to one unit.
double onlineSeconds() {
    return OnlinePrizeData::getCumulativeOnlineTime() / 1000;
}

}  // namespace

rt::Value ActiveTile::itemOf(Kind kind, int index) {
    return rt::Value::array({static_cast<int>(kind), index});
}

void ActiveTile::setup(const std::shared_ptr<rt::DisplayObject>& tileSkin,
                       const std::shared_ptr<rt::DisplayObjectContainer>& list) {
    BaseUiTile::setup(tileSkin, list);
    auto s = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    if (!s) return;
    // draw moves the title for level rows, so its place in the skin is remembered here for the
    // other kinds.
    if (auto title = s->getChildByName("titleTxt")) titleY_ = title->y();
    iconHolder_ = s->getChild<rt::DisplayObjectContainer>("iconMc");
    auto cell = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(PublicAsset::icon());
    if (cell && iconHolder_) {
        // The cell and its children take no mouse input, which leaves the click to the holder
        // named "iconMc".
        cell->setMouseEnabled(false);
        cell->setMouseChildren(false);
        iconHolder_->addChild(cell);
    }
    icon_ = std::make_shared<BaseIcon>(cell);
    tip_ = std::make_shared<PrizeTip>();
}

void ActiveTile::update(const rt::Value& item) {
    item_ = item;
    // All three pointers are reset first. A leftover one would win in the methods that test them
    // in order, and the tile would act on the wrong row.
    timeRow_.reset();
    dayRow_.reset();
    lvRow_.reset();
    // Anything but a pair that starts with a number is NONE. A known kind whose index finds no row
    // also falls back to NONE, so a kind other than NONE means that its row pointer is set.
    kind_ =
        item.isArray() && item.size() == 2 && item[0].isNumber() ? static_cast<Kind>(item[0].toInt()) : NONE;
    switch (kind_) {
        case TIME:
            timeRow_ = rowAt(TimePrizeTable::data, item[1]);
            if (!timeRow_) kind_ = NONE;
            break;
        case DAY_ONLINE:
            dayRow_ = rowAt(DayOnlinePrizeTable::data, item[1]);
            if (!dayRow_) kind_ = NONE;
            break;
        case LEVEL:
            lvRow_ = rowAt(LvPrizeTable::data, item[1]);
            if (!lvRow_) kind_ = NONE;
            break;
        default:
            kind_ = NONE;
    }
    if (skin) skin->setVisible(kind_ != NONE);
    if (kind_ != NONE) draw();
}

void ActiveTile::clear() {
    item_ = rt::Value::null();
    kind_ = NONE;
    timeRow_.reset();
    dayRow_.reset();
    lvRow_.reset();
    clearTip();
    if (skin) skin->setVisible(false);
}

// Points into the row's own list without copying, so it is good only while the tile holds that
// row. claim takes a copy for this reason.
const std::vector<std::shared_ptr<PrizeVO>>* ActiveTile::prizes() const {
    if (timeRow_) return &timeRow_->data;
    if (dayRow_) return &dayRow_->data;
    if (lvRow_) return &lvRow_->data;
    return nullptr;
}

bool ActiveTile::claimed() const {
    if (timeRow_) return holds(OnlinePrizeData::timePrizeData, timeRow_->id);
    if (dayRow_) return holds(OnlinePrizeData::dayOnlinePrizeData, dayRow_->id);
    // Level prizes are recorded by their level, the other two kinds by the id of the row.
    if (lvRow_) return holds(AttrData::lvPrizeData, lvRow_->lv);
    return false;
}

// For time and level rows, the absence of an error text means yes. For day-online rows only the
// time counts, not whether the prize was taken, so draw combines this with claimed().
bool ActiveTile::claimable() const {
    if (timeRow_) return !OnlinePrizeData::getTimePrizeErrorInfo(*timeRow_);
    if (dayRow_) return onlineSeconds() >= dayRow_->totalTime;
    if (lvRow_) return !AttrData::getErrorInfo(*lvRow_);
    return false;
}

bool ActiveTile::beforeStart() const {
    if (!lvRow_) return false;
    // startTime counts days from the common start: 2 puts the start 172800 seconds after it. The
    // current time is cut to whole seconds, and the exact start second already counts as started.
    const double start = AttrData::lvPrizeStartTime + lvRow_->startTime * DAY_SECONDS;
    return std::floor(TimeUtils::getTime() / 1000) < start;
}

std::string ActiveTile::desc() const {
    if (timeRow_)
        return std::to_string(timeRow_->startTime) + ":00-" + std::to_string(timeRow_->endTime) + ":00";
    // Both sides are shown in whole minutes, rounded down: 1500000 ms online and a totalTime of
    // 1800 give "25/30" before the unit.
    if (dayRow_)
        return std::to_string(static_cast<int>(OnlinePrizeData::getCumulativeOnlineTime() / 60000)) + "/" +
               std::to_string(dayRow_->totalTime / 60) + LanguageConfig::getMsg(MSG_MINUTES);
    return "";
}

void ActiveTile::draw() {
    auto s = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    if (!s) return;
    const auto* list = prizes();
    const PrizeVO* first = list && !list->empty() ? (*list)[0].get() : nullptr;
    if (first) {
        // The count is passed only from 2 upwards; a single piece shows no number.
        std::optional<std::string> count;
        if (first->num > 1) count = std::to_string(first->num);
        icon_->setIcon(first->quality, first->icon, count);
    } else {
        icon_->setIcon(0, 0, std::nullopt);
    }
    setText(s, "nameTxt", first ? first->name : "",
            first ? std::optional<uint32_t>(UiConfig::qualityToColor(first->quality)) : std::nullopt);
    // The last branch reads lvRow_ untested, which holds because update calls draw only for a kind
    // other than NONE.
    setText(s, "titleTxt", timeRow_ ? timeRow_->name : dayRow_ ? dayRow_->name : lvRow_->name);
    setText(s, "descTxt", desc());
    // Level rows have no description, so their title is centred in the tile: height 100 and a
    // title of 40 give y 30. Other rows get the remembered place back.
    if (auto title = s->getChildByName("titleTxt"))
        title->setY(lvRow_ ? (height - title->height()) / 2 : titleY_);
    const bool waiting = beforeStart();
    grey(iconHolder_, waiting);
    if (iconHolder_) iconHolder_->setMouseEnabled(!waiting);
    auto state = s->getChild<rt::MovieClip>("mc");
    if (!state) return;
    const bool done = claimed();
    state->gotoAndStop(done ? 2 : 1);
    // A claimed prize shows frame 2 without grey. Grey is for one that is neither claimed nor
    // claimable yet.
    grey(state, !done && !claimable());
}

void ActiveTile::claim() {
    if (kind_ == NONE) return;
    // The conditions are tested again on the click, since the grey state is only a look and time
    // has passed since the last draw. The refusal text is shown and nothing is requested.
    std::optional<std::string> refusal;
    if (timeRow_) refusal = OnlinePrizeData::getTimePrizeErrorInfo(*timeRow_);
    if (dayRow_ && onlineSeconds() < dayRow_->totalTime) refusal = LanguageConfig::getMsg(MSG_SHORT_ONLINE);
    if (lvRow_) refusal = AttrData::getErrorInfo(*lvRow_);
    if (refusal) {
        Message::show(*refusal);
        return;
    }
    auto finish = BusyReply::begin(0);
    // The reply may come when the tile already shows another row, so the callback holds its own
    // copy of the prizes and does not touch the tile.
    auto paid = std::make_shared<std::vector<std::shared_ptr<PrizeVO>>>(*prizes());
    auto done = [finish, paid] {
        // finish() is called on the reply in any case; the reward effect plays only if it returns
        // true.
        if (finish()) Reward::rewardEffect(*paid);
    };
    if (timeRow_)
        OnlinePrizeData::getTimePrize(timeRow_->id, done);
    else if (dayRow_)
        OnlinePrizeData::getDayOnlinePrize(dayRow_->id, done);
    else
        AttrData::getLvPrize(lvRow_->lv, done);
}

void ActiveTile::showTip() {
    const auto* list = prizes();
    // No tip before the start of a level prize, matching the greyed icon. As in draw, only the
    // first prize of the row is shown.
    if (!list || list->empty() || !iconHolder_ || beforeStart()) return;
    tip_->show((*list)[0], iconHolder_);
}

void ActiveTile::clearTip() {
    // The tip is created in setup, so it can still be null when a tile is cleared without a usable
    // skin.
    if (tip_) tip_->clear();
}
