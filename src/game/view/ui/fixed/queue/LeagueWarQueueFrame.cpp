/*
 * Fills the war panel with two counts and a countdown. Either data event leads to refresh, which
 * picks animals or people, lays out the digits and starts tick on the shared time event. tick
 * rewrites the remaining time and drops its own subscription once the end is reached, so refresh
 * has to run again before a later end time is counted down.
 */
#include "game/view/ui/fixed/queue/LeagueWarQueueFrame.h"

#include <cmath>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/touch/Touch.h"
#include "engine/util/TimeUtils.h"
#include "game/data/league/LeagueBuildingData.h"
#include "game/data/league/LeagueFightData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

// Frames of renMc, chosen by setIcons to match what the digits count.
constexpr int ANIMALS = 1;
constexpr int PEOPLE = 2;

}  // namespace

LeagueWarQueueFrame::LeagueWarQueueFrame() : QueueSlidePanel(std::string(SHOW), std::string(HIDE)) {}

LeagueWarQueueFrame::~LeagueWarQueueFrame() {
    // During destruction this call reaches this class's own listenData, which takes the object out
    // of the event manager before its memory goes.
    listenData(false);
}

void LeagueWarQueueFrame::setup(std::shared_ptr<rt::DisplayObjectContainer> skin,
                                rt::DisplayObjectContainer& parent) {
    QueueSlidePanel::setup(std::move(skin), parent);
    for (std::string_view part : {"attMc", "defMc", "timeMc"})
        if (auto mc = skin_->getChild<rt::DisplayObjectContainer>(part)) mc->setMouseChildren(false);
    auto att = skin_->getChild<rt::DisplayObjectContainer>("attMc");
    auto def = skin_->getChild<rt::DisplayObjectContainer>("defMc");
    // A part the skin lacks leaves its digits or text null, and refresh and tick check for that.
    if (att) attNum_ = std::make_unique<DigitalButting>(att);
    if (def) defNum_ = std::make_unique<DigitalButting>(def);
    if (auto timeMc = skin_->getChild<rt::DisplayObjectContainer>("timeMc")) {
        timeTxt_ = timeMc->getChild<rt::TextField>("timeTxt");
        if (timeTxt_) timeTxt_->setMouseEnabled(false);
    }
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &LeagueWarQueueFrame::onClick));
}

void LeagueWarQueueFrame::listenData(bool on) {
    const auto update = rt::listener(this, &LeagueWarQueueFrame::onUpdate);
    if (on) {
        EventManager::addEventListener(LeagueFightData::FIGHT_STATE_UPDATE_NUM, update);
        EventManager::addEventListener(LeagueBuildingData::UPDATE_ALL_BUILDING_FIGHT, update);
    } else {
        EventManager::removeEventListener(LeagueFightData::FIGHT_STATE_UPDATE_NUM, update);
        EventManager::removeEventListener(LeagueBuildingData::UPDATE_ALL_BUILDING_FIGHT, update);
        // tick is added by refresh, not by listenData(true), but has to be removed here too, or
        // the time event would keep calling it.
        EventManager::removeEventListener(TimeManager::TIME_UPDATE,
                                          rt::listener(this, &LeagueWarQueueFrame::tick));
    }
}

void LeagueWarQueueFrame::onUpdate(const rt::Value&) {
    refresh();
}

void LeagueWarQueueFrame::setIcons(int frame) {
    for (std::string_view part : {"attMc", "defMc"}) {
        auto side = skin_->getChild<rt::DisplayObjectContainer>(part);
        auto ren = side ? side->getChild<rt::MovieClip>("renMc") : nullptr;
        if (ren) ren->gotoAndStop(frame);
    }
}

void LeagueWarQueueFrame::refresh() {
    if (!skin_) return;
    const int attAnimals = LeagueBuildingData::getAttAnimalNum();
    const int defAnimals = LeagueBuildingData::getDefAnimalNum();
    // One nonzero count switches both sides: 3 attacking and 0 defending animals show 3 and 0, not
    // 3 animals against a number of people.
    const bool animals = attAnimals != 0 || defAnimals != 0;
    // Before the first people count arrives the list is empty; both sides
    // then read 0.
    const int att = animals ? attAnimals : LeagueFightData::peopleArr[0].toInt();
    const int def = animals ? defAnimals : LeagueFightData::peopleArr[1].toInt();
    const double oneX = animals ? 20 : 33;
    for (auto* digits : {attNum_.get(), defNum_.get()})
        if (digits) digits->setupPos(oneX, 20, 25, 63);
    if (attNum_) attNum_->setNum(att);
    if (defNum_) defNum_->setNum(def);
    setIcons(animals ? ANIMALS : PEOPLE);
    EventManager::addEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &LeagueWarQueueFrame::tick));
    // Fills the time at once instead of leaving the old text until the next time event.
    tick();
}

void LeagueWarQueueFrame::tick(const rt::Value&) {
    // Counted in whole seconds: an end at 5000 seen at 4990.7 gives 10.
    const double r = LeagueFightData::fightEndTime - std::floor(TimeUtils::getTime() / 1000);
    if (r > 0) {
        if (timeTxt_) timeTxt_->setText(TimeUtils::getTimeFormat(r));
        return;
    }
    EventManager::removeEventListener(TimeManager::TIME_UPDATE,
                                      rt::listener(this, &LeagueWarQueueFrame::tick));
    if (timeTxt_) timeTxt_->setText("");
}

void LeagueWarQueueFrame::onClick(const rt::Value&) {
    hide();
}
