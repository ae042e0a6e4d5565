/*
 * Fills the guild's summary panel from LeagueData and LeagueBuildingData and hands the building
 * rows to its list. show() attaches the skin, listens to both models and calls fill(), which later
 * runs again on each of their events; hide() undoes this. Taps arrive through one Touch on the
 * skin and are told apart by the object's name. Editing the notice goes to the server, and a
 * refusal for code 13 or 15 restores the stored text.
 */
#include "game/view/league/house/LeagueHouseOverview.h"

#include <algorithm>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/league/LeagueBuildingData.h"
#include "game/data/player/LeagueData.h"
#include "game/data/table/league/LeagueAnimalTable.h"
#include "game/data/table/league/LeagueBuildingTable.h"
#include "game/data/table/league/LeagueTable.h"
#include "game/data/vo/LeagueVO.h"
#include "game/data/vo/LeaguebuildingVO.h"
#include "game/view/league/house/LeagueHouseGetPaid.h"
#include "game/view/league/house/LeagueHouseOverviewList.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

// A text part missing from the skin is skipped, so one absent field does not stop the rest of
// fill().
void write(rt::DisplayObjectContainer& skin, const char* part, const std::string& text) {
    auto field = skin.getChild<rt::TextField>(part);
    if (!field) return;
    // Plain text: names and the notice are the players' and never markup.
    field->setText(text);
    UiConfig::setTextFont(*field);
}

}  // namespace

LeagueHouseOverview::LeagueHouseOverview(std::shared_ptr<rt::DisplayObjectContainer> window,
                                         std::shared_ptr<rt::DisplayObjectContainer> host)
    : window_(window) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    // Created before the skin test, because hide() and align() use getPaid_ without checking it.
    // The list and the touch exist only together with the skin, so code that has tested skin_ may
    // use them directly.
    getPaid_ = std::make_shared<LeagueHouseGetPaid>(host);
    if (!skin_) return;
    skin_->setName("overviewMc");
    list_ = std::make_shared<LeagueHouseOverviewList>(skin_->getChild<rt::DisplayObjectContainer>("listMc"));
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &LeagueHouseOverview::onClick));
}

// Listeners are taken off only if show() left them on; after hide() there are none to remove.
LeagueHouseOverview::~LeagueHouseOverview() {
    if (showing_) listen(false);
    if (touch_) touch_->stop();
}

// Adding and removing share this one place, so both events stay paired with the same handler. A
// further event for fill() belongs here, or hide() would leave it registered.
void LeagueHouseOverview::listen(bool on) {
    EventManager::listen(LeagueData::LEAGUE_UPDATE, rt::listener(this, &LeagueHouseOverview::fill), on);
    EventManager::listen(LeagueBuildingData::UPDATE_ALL_BUILDING_INFO,
                         rt::listener(this, &LeagueHouseOverview::fill), on);
}

void LeagueHouseOverview::show() {
    auto window = window_.lock();
    if (!skin_ || !window) return;
    // The flag keeps a second show() without a hide() from registering the listeners twice.
    if (!showing_) listen(true);
    showing_ = true;
    window->addChild(skin_);
    touch_->start();
    list_->show();
    fill();
}

void LeagueHouseOverview::hide() {
    if (showing_) listen(false);
    showing_ = false;
    if (skin_ && skin_->parent()) skin_->parent()->removeChild(skin_.get());
    if (touch_) touch_->stop();
    getPaid_->hide();
    if (list_) list_->hide();
}

void LeagueHouseOverview::align() {
    getPaid_->align();
}

std::vector<std::shared_ptr<LeaguebuildingVO>> LeagueHouseOverview::getNewBuilidingList() {
    LeagueBuildingData::updateLeagueHouse();
    auto rows = LeagueBuildingTable::getAllBuildingList();
    for (auto& animal : LeagueAnimalTable::getAnimalBuildingList()) rows.push_back(animal);
    // The guild's level is copied onto the rows of the same type; a built type with no row in
    // either table is ignored, and a row with no match keeps the level it came with.
    for (const auto& built : LeagueBuildingData::leagueBuildingList) {
        if (!built) continue;
        for (auto& row : rows)
            if (row && row->type == built->type) row->lv = built->lv;
    }
    // Null rows must go before the sort, because its comparison reads the type of both sides. The
    // sort is stable: on equal types a row from the building table stays ahead of an animal.
    std::erase(rows, nullptr);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->type < b->type; });
    return rows;
}

void LeagueHouseOverview::fill(const rt::Value&) {
    const auto& vo = LeagueData::selfLeagueVO;
    if (!vo || !skin_) return;
    // Frames count from 1, so a guild level of 0 still shows the first frame.
    if (auto lv = skin_->getChild<rt::MovieClip>("lvMc")) lv->gotoAndStop(std::max(1, vo->leagueLv));
    write(*skin_, "nameTxt", vo->leagueName);
    write(*skin_, "presidentTxt", vo->bossBaseRole ? vo->bossBaseRole->name : std::string());
    write(*skin_, "rankTxt", std::to_string(vo->leagueRank));
    write(*skin_, "numTxt", std::to_string(vo->leagueNum));
    write(*skin_, "wealthTxt", std::to_string(vo->leagueWealth));
    write(*skin_, "chargeTxt", std::to_string(vo->leagueCharge) + "/" + LanguageConfig::getMsg(DAY_MSG));
    write(*skin_, "noticeTxt", vo->leagueNotice);
    if (auto bar = skin_->getChild<rt::DisplayObjectContainer>("expBarMc")) {
        // Without a row for the level the bar stands empty over the bare exp.
        const auto level = LeagueTable::getTableVO(vo->leagueLv);
        const int need = level ? level->exp : 0;
        // The test on need avoids a division by zero, and the clamp keeps the bar within its
        // frame: 150 of 600 gives 0.25, while 700 of 600 gives 1.0 although the text still reads
        // 700/600.
        const double rate = need > 0 ? std::clamp(double(vo->leagueExp) / need, 0.0, 1.0) : 0.0;
        if (auto fillBar = bar->getChildByName("bar")) fillBar->setScaleX(rate);
        write(*bar, "txt", std::to_string(vo->leagueExp) + "/" + std::to_string(need));
    }
    list_->update(getNewBuilidingList());
}

void LeagueHouseOverview::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string& name = object->name();
    if (name == "editBtn") {
        edit();
    } else if (name == "getBtn") {
        getPaid_->show();
    }
}

// Sends the text as it stands in the field. The reply may come after this tab is gone, so the
// messages use nothing of the object and only putNoticeBack() waits for the lifetime check. Codes
// other than 0, 13 and 15 pass without a message.
void LeagueHouseOverview::edit() {
    auto notice = skin_->getChild<rt::TextField>("noticeTxt");
    if (!notice) return;
    auto done = BusyReply::begin(0);
    LeagueData::edit(notice->text(), [this, done, alive = lifetimeToken()](const rt::Value& reply) {
        if (!done()) return;
        const int code = reply[0].toInt();
        if (code == 0) {
            Message::show(LanguageConfig::getMsg(EDITED_MSG));
        } else if (code == 13 || code == 15) {
            Message::show(LanguageConfig::getMsg(code == 13 ? NO_RIGHT_MSG : NOT_MEMBER_MSG));
            if (!alive.expired()) putNoticeBack();
        }
    });
}

// The field still holds what the player typed, so the model's notice is written over it.
void LeagueHouseOverview::putNoticeBack() {
    if (LeagueData::selfLeagueVO) write(*skin_, "noticeTxt", LeagueData::selfLeagueVO->leagueNotice);
}
