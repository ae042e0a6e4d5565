/*
 * Runs the member tab of the guild hall: the sortable member list, the buttons for leaving,
 * disbanding, applications and the log, and the popup for a tapped member. Sorting is done by
 * LeagueData, and redraw then copies its member list into the rows, so each sort is followed by a
 * redraw. sort_ remembers the chosen column, which lets a member update keep the order. All taps
 * arrive in onClick by the name of the object touched. The update listener is registered exactly
 * while showing_ is true.
 */
#include "game/view/league/house/LeagueHouseMember.h"

#include <optional>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/list/DragList.h"
#include "engine/ui/list/TileIndex.h"
#include "engine/ui/list/TouchList.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/league/LeagueFightData.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/vo/LeagueMemberVO.h"
#include "game/view/ViewManager.h"
#include "game/view/league/house/LeagueHouseMemberTile.h"
#include "game/view/league/house/LeagueHouseRatifyFrame.h"
#include "game/view/league/house/LeagueLogFrame.h"
#include "game/view/league/house/LeagueMemPopup.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

void toast(int id) {
    Message::show(LanguageConfig::getMsg(id));
}

}  // namespace

LeagueHouseMember::LeagueHouseMember(std::shared_ptr<rt::DisplayObjectContainer> window,
                                     std::shared_ptr<rt::DisplayObjectContainer> host)
    : window_(window), host_(host) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    // Both frames are made even without a skin, because hide and align call them unchecked.
    ratify_ = std::make_shared<LeagueHouseRatifyFrame>(host);
    log_ = std::make_shared<LeagueLogFrame>(host);
    if (!skin_) return;
    skin_->setName("memberMc");
    // The whole tab takes the finger: its buttons' taps as well as the drag of the rows.
    drag_ = std::make_shared<DragList>(skin_->getChild<rt::DisplayObjectContainer>("listMc"),
                                       TouchList::tileClass<LeagueHouseMemberTile>(),
                                       DragList::Options{.area = skin_});
    list_ = drag_->list();
    drag_->touch()->addEventListener(Touch::CLICK, rt::listener(this, &LeagueHouseMember::onClick));
}

LeagueHouseMember::~LeagueHouseMember() {
    if (showing_)
        EventManager::removeEventListener(LeagueData::LEAGUE_MEMBER_UPDATE,
                                          rt::listener(this, &LeagueHouseMember::onMembers));
}

void LeagueHouseMember::show() {
    auto window = window_.lock();
    if (!skin_ || !window) return;
    // Guards against registering twice when show is called on an open tab.
    if (!showing_)
        EventManager::addEventListener(LeagueData::LEAGUE_MEMBER_UPDATE,
                                       rt::listener(this, &LeagueHouseMember::onMembers));
    showing_ = true;
    window->addChild(skin_);
    drag_->start();
    // Each opening starts in the order of softPos with no column chosen, so the marks and sort_
    // are reset along with it.
    LeagueData::softPos();
    sort_.fill(OFF);
    for (const char* column : COLUMN_BTNS)
        if (auto btn = skin_->getChild<rt::DisplayObjectContainer>(column))
            if (auto mark = btn->getChild<rt::MovieClip>("markMc")) mark->gotoAndStop(MARK_OFF);
    redraw();
    updateBtn();
}

void LeagueHouseMember::hide() {
    if (showing_)
        EventManager::removeEventListener(LeagueData::LEAGUE_MEMBER_UPDATE,
                                          rt::listener(this, &LeagueHouseMember::onMembers));
    showing_ = false;
    if (skin_ && skin_->parent()) skin_->parent()->removeChild(skin_.get());
    if (drag_) drag_->stop();
    // The selected id is shared by all tiles and outlives this tab; it is cleared so that the next
    // opening starts with no row selected.
    LeagueHouseMemberTile::selectId = 0;
    if (list_) list_->update(rt::Value::null());
    // The two frames were built on the host, not on this skin, so taking the skin off does not
    // close them.
    ratify_->hide();
    log_->hide();
    if (popup_) popup_->hide();
}

void LeagueHouseMember::align() {
    ratify_->align();
    log_->align();
}

void LeagueHouseMember::updateBtn() {
    const auto& self = LeagueData::selfMemberVO;
    if (!self || !skin_) return;
    // Frame 2 is for the leader and frame 1 for everybody else. Position level 1 may not see the
    // applications, so that button is greyed for it.
    if (auto quit = skin_->getChild<rt::MovieClip>("quitMc"))
        quit->gotoAndStop(self->positionLv == LEADER ? 2 : 1);
    if (auto apply = skin_->getChild<TouchBtn>("applyBtn")) apply->setDisable(self->positionLv == 1);
}

// The update may have changed the player's own position, hence the buttons, and the order of the
// rows. At most one column is on, as toggle switches the others off; it is applied again in the
// same direction, and without one the order of softPos returns.
void LeagueHouseMember::onMembers(const rt::Value&) {
    updateBtn();
    for (int column = 0; column < COLUMNS; ++column) {
        if (sort_[column] == OFF) continue;
        sortBy(column, sort_[column] == UP);
        redraw();
        return;
    }
    LeagueData::softPos();
    redraw();
}

// The numbers follow the places in COLUMN_BTNS, so reordering the buttons means reordering these
// cases; a column from 4 on sorts by softMemTime.
void LeagueHouseMember::sortBy(int column, bool isUp) {
    switch (column) {
        case 0:
            LeagueData::softLv(isUp);
            break;
        case 1:
            LeagueData::softMemLv(isUp);
            break;
        case 2:
            LeagueData::softContribution(isUp);
            break;
        case 3:
            LeagueData::softMemStren(LeagueData::memberList, isUp);
            break;
        default:
            LeagueData::softMemTime(isUp);
            break;
    }
}

void LeagueHouseMember::toggle(int column) {
    // The first tap on a column sorts up, the second down, the third up again; a column goes back
    // to OFF only when another is chosen or the tab is shown anew.
    const bool isUp = sort_[column] != UP;
    sortBy(column, isUp);
    for (int other = 0; other < COLUMNS; ++other) {
        sort_[other] = other == column ? (isUp ? UP : DOWN) : OFF;
        auto btn = skin_->getChild<rt::DisplayObjectContainer>(COLUMN_BTNS[other]);
        auto mark = btn ? btn->getChild<rt::MovieClip>("markMc") : nullptr;
        if (mark) mark->gotoAndStop(other != column ? MARK_OFF : isUp ? MARK_UP : MARK_DOWN);
    }
    redraw();
}

// Null members are left out, so a row's number need not match its place in memberList; tapRow
// therefore takes the record from the tile.
void LeagueHouseMember::redraw() {
    if (!list_) return;
    rt::Value rows = rt::Value::array();
    for (const auto& member : LeagueData::memberList)
        if (member) rows.push(rt::Value(member));
    list_->update(rows);
}

void LeagueHouseMember::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string& name = object->name();
    // Column headers are tried first, then the buttons; any other name goes to tapRow, which
    // ignores what is not a row.
    for (int column = 0; column < COLUMNS; ++column)
        if (name == COLUMN_BTNS[column]) return toggle(column);
    if (name == "exitBtn") {
        exit();
    } else if (name == "disbandBtn") {
        disband();
    } else if (name == "applyBtn") {
        showRatifyFrame();
    } else if (name == "logBtn") {
        showLog();
    } else {
        tapRow(object);
    }
}

void LeagueHouseMember::tapRow(const std::shared_ptr<rt::DisplayObject>& target) {
    const int row = tileIndex(target->name());
    // A negative index means the name is not that of a tile; the upper bound keeps a row number
    // beyond the present tiles from being read.
    if (row < 0 || !list_ || row >= static_cast<int>(list_->tileList.size())) return;
    auto tile = std::dynamic_pointer_cast<LeagueHouseMemberTile>(list_->tileList[row]);
    if (!tile || !tile->vo()) return;
    tile->selected();
    // The record is copied before redraw, which updates the list and may give the tile another
    // one.
    const auto vo = tile->vo();
    redraw();
    // The player's own row can be selected but opens no popup.
    if (vo->uid() == PlayerData::uid()) return;
    if (!popup_) popup_ = std::make_shared<LeagueMemPopup>();
    // The touch is in stage units and the popup is placed in those of the scaled layer: at scale
    // 1.5 a touch at 600 becomes 400. Without a layer the scale counts as 1.
    const double scale = ViewManager::ALL_LAYER ? ViewManager::ALL_LAYER->scaleX() : 1;
    popup_->show(vo, Touch::absStageX / scale, Touch::absStageY / scale);
}

void LeagueHouseMember::exit() {
    if (LeagueFightData::isFighting()) return toast(AT_WAR_EXIT_MSG);
    // A member above or below position level 1 is asked with a different text; without an own
    // record the ordinary question is used.
    const bool ranked = LeagueData::selfMemberVO && LeagueData::selfMemberVO->positionLv != 1;
    // The callbacks capture nothing of this tab, so the answer and the reply may come after it is
    // gone.
    NormalWarn::show(LanguageConfig::getMsg(ranked ? ASK_EXIT_RANKED_MSG : ASK_EXIT_MSG),
                     [](bool ok, std::optional<bool>) {
                         if (!ok) return;
                         auto done = BusyReply::begin(0);
                         LeagueData::exit([done](const rt::Value& reply) {
                             if (!done()) return;
                             // Only 0 closes the guild view; 16 and 13 explain the refusal, and
                             // other codes leave everything as it is.
                             const int code = reply[0].toInt();
                             if (code == 0) {
                                 EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
                             } else if (code == 16) {
                                 toast(NO_GUILD_MSG);
                             } else if (code == 13) {
                                 toast(LEADER_STAYS_MSG);
                             }
                         });
                     });
}

void LeagueHouseMember::disband() {
    if (LeagueFightData::fightState != 0) return toast(AT_WAR_DISBAND_MSG);
    // Disbanding is asked twice, and the request goes out only after a yes to both; a no at either
    // question ends it without a message.
    NormalWarn::show(LanguageConfig::getMsg(ASK_DISBAND_MSG), [](bool ok, std::optional<bool>) {
        if (!ok) return;
        NormalWarn::show(LanguageConfig::getMsg(ASK_DISBAND_AGAIN_MSG), [](bool sure, std::optional<bool>) {
            if (!sure) return;
            auto done = BusyReply::begin(0);
            LeagueData::disband([done](const rt::Value&) {
                if (done()) EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
            });
        });
    });
}

void LeagueHouseMember::showRatifyFrame() {
    // The right is checked before the list, so a member without it is not told whether
    // applications are waiting.
    if (LeagueData::selfMemberVO && LeagueData::selfMemberVO->positionLv == 1)
        return toast(NO_APPLY_RIGHT_MSG);
    if (LeagueData::applyMemberList.empty()) return toast(NO_APPLICATIONS_MSG);
    ratify_->show();
}

void LeagueHouseMember::showLog() {
    auto done = BusyReply::begin(0);
    LeagueData::getLeagueLog([this, done, alive = lifetimeToken()] {
        // done() comes first so that it runs even when the tab is gone; alive must be tested
        // before showing_, which belongs to this object. A tab hidden in the meantime does not
        // open the log.
        if (done() && !alive.expired() && showing_) log_->show();
    });
}
