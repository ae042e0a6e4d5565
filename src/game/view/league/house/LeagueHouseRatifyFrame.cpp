/*
 * Lets the player accept or refuse guild applications in a panel over a dimmed backdrop. show()
 * takes the applicants from LeagueData into rows_, sorts them and selects the first; a tap on a
 * row moves selected_, and agree() and ignore() act on that one. Replies that settle an
 * application go through removeRow(), which updates both the model and the panel and selects
 * again. The panel closes itself once no applicant is left.
 */
#include "game/view/league/house/LeagueHouseRatifyFrame.h"

#include <algorithm>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TileIndex.h"
#include "engine/ui/list/TouchList.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/league/LeagueFightData.h"
#include "game/data/player/LeagueData.h"
#include "game/data/table/league/LeagueTable.h"
#include "game/data/vo/LeagueMemberVO.h"
#include "game/data/vo/LeagueVO.h"
#include "game/view/league/house/LeagueHouseRatifyTile.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

void toast(int id) {
    Message::show(LanguageConfig::getMsg(id));
}

}  // namespace

LeagueHouseRatifyFrame::LeagueHouseRatifyFrame(std::shared_ptr<rt::DisplayObjectContainer> host)
    : host_(host) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    // The backdrop is made even without a skin, because hide() and align() use it untested.
    backdrop_ = std::make_shared<rt::Sprite>();
    if (!skin_) return;
    skin_->setName("ratifyMc");
    if (auto listMc = skin_->getChild<rt::DisplayObjectContainer>("listMc")) {
        list_ = std::make_shared<TouchList>();
        list_->isAuto = false;
        list_->dir = std::string(TouchList::DIR_Y);
        list_->setup(listMc, TouchList::tileClass<LeagueHouseRatifyTile>());
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &LeagueHouseRatifyFrame::onClick));
    align();
}

LeagueHouseRatifyFrame::~LeagueHouseRatifyFrame() {
    if (touch_) touch_->stop();
}

void LeagueHouseRatifyFrame::show() {
    auto host = host_.lock();
    if (!skin_ || !host) return;
    showing_ = true;
    rows_ = LeagueData::applyMemberList;
    // Null entries go first, since the sort and selection that follow work on the records and
    // selectFirst() reads the front one directly.
    std::erase(rows_, nullptr);
    LeagueData::softMemStren(rows_, false);
    // The backdrop is added before the skin so that it lies beneath it.
    host->addChild(backdrop_);
    host->addChild(skin_);
    touch_->start();
    selectFirst();
}

void LeagueHouseRatifyFrame::hide() {
    showing_ = false;
    if (touch_) touch_->stop();
    if (skin_ && skin_->parent()) skin_->parent()->removeChild(skin_.get());
    if (backdrop_->parent()) backdrop_->parent()->removeChild(backdrop_.get());
    if (list_) list_->update(rt::Value::null());
    // selectId is static and would outlast the panel, so it is cleared together with selected_.
    LeagueHouseRatifyTile::selectId = 0;
    selected_.reset();
}

void LeagueHouseRatifyFrame::align() {
    if (skin_) {
        skin_->setX(StageManager::width >> 1);
        skin_->setY(StageManager::height >> 1);
    }
    StageCover::draw(*backdrop_, 0.4);
}

void LeagueHouseRatifyFrame::redraw() {
    if (!list_) return;
    rt::Value items = rt::Value::array();
    for (const auto& vo : rows_) items.push(rt::Value(vo));
    list_->update(items);
}

// The id is set before redraw(), so the rows are drawn with the new selection in place. With no
// rows the id is 0 and selected_ null, on which agree() and ignore() do nothing.
void LeagueHouseRatifyFrame::selectFirst() {
    LeagueHouseRatifyTile::selectId = rows_.empty() ? 0 : rows_.front()->uid();
    selected_ = rows_.empty() ? nullptr : rows_.front();
    redraw();
}

// The index counts the list's tiles, not rows_, so the record is taken from the tile itself. An
// index out of range or a tile without a record leaves the selection as it was.
void LeagueHouseRatifyFrame::select(int row) {
    if (!list_ || row < 0 || row >= static_cast<int>(list_->tileList.size())) return;
    auto tile = std::dynamic_pointer_cast<LeagueHouseRatifyTile>(list_->tileList[row]);
    if (!tile || !tile->vo()) return;
    for (const auto& other : list_->tileList)
        if (auto shown = std::dynamic_pointer_cast<LeagueHouseRatifyTile>(other)) shown->unSelected();
    tile->selected();
    selected_ = tile->vo();
}

void LeagueHouseRatifyFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string& name = object->name();
    if (name == "closeBtn") {
        hide();
    } else if (name == "agreeBtn") {
        agree();
    } else if (name == "ignoreBtn") {
        ignore();
    } else {
        // Any other name is tried as a tile's name; select() turns down an index that fits no
        // tile.
        select(tileIndex(name));
    }
}

// Tests what is known locally before asking the server: war first, then room, then whether the
// application still stands. The record is held in a local copy because the selection can move
// before the reply arrives.
void LeagueHouseRatifyFrame::agree() {
    const auto vo = selected_;
    if (!vo) return;
    if (LeagueFightData::isFighting()) return toast(AT_WAR_MSG);
    const auto& league = LeagueData::selfLeagueVO;
    const auto level = league ? LeagueTable::getTableVO(league->leagueLv) : nullptr;
    // With a limit of 30, a guild of 29 may accept one more and a guild of 30 is refused. Without
    // a guild or level record this test is skipped, and reply 17 brings the same message.
    if (league && level && league->leagueNum >= level->member) return toast(FULL_MSG);
    if (!LeagueData::isApplyMem(*vo)) {
        toast(WITHDRAWN_MSG);
        return removeRow(vo);
    }
    auto done = BusyReply::begin(0);
    LeagueData::agreeApply(vo->uid(), [this, done, vo, alive = lifetimeToken()](const rt::Value& reply) {
        if (!done()) return;
        switch (reply[0].toInt()) {
            case 0:
                toast(GRANTED_MSG);
                // The new member enters the model even if this panel is gone by now; only the
                // row's removal needs the panel alive.
                LeagueData::addMembemList(vo);
                if (!alive.expired()) removeRow(vo);
                break;
            case -1:
                toast(DEALT_MSG);
                break;
            case 13:
                toast(NO_RIGHT_MSG);
                break;
            case 15:
                toast(NOT_MEMBER_MSG);
                break;
            case 16:
                toast(GONE_MSG);
                // Code 16 closes the surrounding layer by event, not just this panel.
                EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
                break;
            case 17:
                toast(FULL_MSG);
                break;
            default:
                break;
        }
    });
}

// Refusing has no war or room test. Codes 1 and 15 are both treated as a withdrawn application and
// remove the row just as success does; codes not listed change nothing.
void LeagueHouseRatifyFrame::ignore() {
    const auto vo = selected_;
    if (!vo) return;
    auto done = BusyReply::begin(0);
    LeagueData::ignoreApply(vo->uid(), [this, done, vo, alive = lifetimeToken()](const rt::Value& reply) {
        if (!done()) return;
        switch (reply[0].toInt()) {
            case 0:
                toast(REFUSED_MSG);
                if (!alive.expired()) removeRow(vo);
                break;
            case 1:
            case 15:
                toast(WITHDRAWN_MSG);
                if (!alive.expired()) removeRow(vo);
                break;
            case 16:
                toast(GONE_REFUSE_MSG);
                EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
                break;
            default:
                break;
        }
    });
}

// Callers pass their own copy of the pointer, which matters because rows_ and selected_ both
// change here: a reference into either could lose its record midway. After a removal the first row
// is selected, so with A, B and C listed, settling B moves the selection to A.
void LeagueHouseRatifyFrame::removeRow(const std::shared_ptr<LeagueMemberVO>& vo) {
    LeagueData::delApplyList(rt::Value::array({vo->uid()}));
    std::erase(rows_, vo);
    if (rows_.empty()) return hide();
    selectFirst();
}
