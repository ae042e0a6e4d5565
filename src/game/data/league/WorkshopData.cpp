#include "game/data/league/WorkshopData.h"

#include <cmath>
#include <cstdlib>

#include "engine/event/EventManager.h"
#include "game/LanguageConfig.h"
#include "game/data/league/LeagueBuildingData.h"
#include "game/data/league/WorkshopTable.h"
#include "game/data/player/LeagueData.h"
#include "game/data/vo/LeagueVO.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/LeagueBuildingPack.h"
#include "runtime/io/Log.h"

namespace {

using Pack = LeagueBuildingPack;

constexpr int FIRST_NAME_MSG = 242, SLOTS = 6;

void listen(int type, void (*fn)(const rt::Value&)) {
    EventManager::addEventListener(Pack::eventOf(type), rt::listener(fn));
}

void drop(const std::string& what) {
    rt::log("pack", "WorkshopData dropped " + what);
}

bool isPlot(const rt::Value& plot) {
    return plot.isArray() && plot.size() >= 3 && plot[0].isNumber() && plot[1].isNumber() &&
           plot[2].isNumber();
}

// A level without a table row yields nothing.
double valueOf(const MineralTableVO* row) {
    return row ? row->value : 0;
}

double shareOf(const MineralTableVO* row) {
    return row ? static_cast<double>(row->value) * row->rate / 10000 : 0;
}

}  // namespace

void WorkshopData::init() {
    workshopLogData.clear();
    plots_ = rt::Value::array();
    listen(Pack::MINE_LOG_DATA, &WorkshopData::onPlots);
    listen(Pack::GIVE_UP_MINE, &WorkshopData::onGiveUp);
    EventManager::addEventListener(LeagueBuildingData::MINE_LVL, rt::listener(&WorkshopData::onMineLv));
}

void WorkshopData::delData() {
    plots_ = rt::Value::array();
    workshopLogData.clear();
    sumValue = 0;
    EventManager::dispatchEvent(MINE_LOG_UPDATE_DATA, true);
    EventManager::dispatchEvent(SUM_VALUE_UPDATE, true);
}

std::string WorkshopData::nameArr(int slot) {
    return slot >= 0 && slot < SLOTS ? LanguageConfig::getMsg(FIRST_NAME_MSG + slot) : std::string();
}

void WorkshopData::seedGiveUpMine(int index) {
    Pack::seedGiveUpMine(index);
}

int WorkshopData::ownLv() {
    auto own = LeagueBuildingData::buildingList.find(OWN_WORKSHOP);
    return own == LeagueBuildingData::buildingList.end() || !own->second ? 0 : own->second->lv;
}

void WorkshopData::onPlots(const rt::Value& arr) {
    if (!LeagueData::selfLeagueVO) {
        delData();
        return;
    }
    if (!arr.isArray()) {
        drop("a plot list that is not a list");
        return;
    }
    plots_ = arr;
    ReplyWait::once(LeagueData::LEAGUE_MEMBER_UPDATE, [](const rt::Value&) { build(); });
    LeagueData::sendGetMember();
}

void WorkshopData::build() {
    if (plots_.size() == 0) return;
    // The guild may have gone between the plot list and the member update.
    if (!LeagueData::selfLeagueVO) {
        delData();
        return;
    }
    workshopLogData.clear();
    auto own = std::make_shared<WorkshopVO>();
    own->state = WorkshopVO::OWN;
    own->lv = ownLv();
    own->guildId = LeagueData::selfLeagueVO->leagueId;
    workshopLogData.push_back(std::move(own));
    for (size_t i = 0; i < plots_.size(); ++i) {
        const rt::Value& plot = plots_[i];
        if (!isPlot(plot)) {
            drop("plot " + std::to_string(i) + " of another form");
            continue;
        }
        auto vo = std::make_shared<WorkshopVO>();
        const int guild = plot[0].toInt();
        vo->state = guild > 0 ? WorkshopVO::TRIBUTE : guild < 0 ? WorkshopVO::OCCUPIED : WorkshopVO::LOCKED;
        // Negated in 64 bits, so the lowest int cannot overflow.
        vo->guildId = static_cast<int>(std::llabs(static_cast<long long>(guild)));
        vo->lv = plot[1].toInt();
        vo->time = plot[2].toInt();
        workshopLogData.push_back(std::move(vo));
    }
    sum();
    EventManager::dispatchEvent(MINE_LOG_UPDATE_DATA, true);
}

void WorkshopData::onGiveUp(const rt::Value& arr) {
    if (!arr.isArray() || arr.size() < 1 || !arr[0].isNumber()) {
        drop("a give-up reply of another form");
        return;
    }
    const int index = arr[0].toInt();
    if (index < 0 || index >= static_cast<int>(workshopLogData.size())) {
        drop("a give-up reply for entry " + std::to_string(index) + ", outside the list");
        return;
    }
    workshopLogData[index]->state = WorkshopVO::LOCKED;
    workshopLogData[index]->guildId = 0;
    EventManager::dispatchEvent(MINE_LOG_UPDATE_DATA, true);
    sum();
}

void WorkshopData::onMineLv(const rt::Value&) {
    if (workshopLogData.empty()) return;
    const int lv = ownLv();
    if (workshopLogData[0]->lv == lv) return;
    workshopLogData[0]->lv = lv;
    EventManager::dispatchEvent(MINE_LOG_UPDATE_DATA, true);
    sum();
}

// Each step's fraction is cut toward zero before the next.
void WorkshopData::sum() {
    double total = 0;
    if (!workshopLogData.empty()) {
        const auto own = WorkshopTable::getVO(workshopLogData[0]->lv);
        total = std::trunc(valueOf(own.get()));
        for (size_t i = 1; i < workshopLogData.size(); ++i) {
            const WorkshopVO& vo = *workshopLogData[i];
            if (vo.state == WorkshopVO::TRIBUTE)
                total = std::trunc(total + shareOf(WorkshopTable::getVO(vo.lv).get()));
            else if (vo.state == WorkshopVO::OCCUPIED)
                total = std::trunc(total - shareOf(own.get()));
        }
    }
    sumValue = rt::Value(total).toInt();
    EventManager::dispatchEvent(SUM_VALUE_UPDATE, true);
}
