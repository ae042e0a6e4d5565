/*
 * Deals the guardian records of a guild war out to a fixed set of animal views. start listens for
 * fight data and updates at once; updateAll calls init itself, so the views exist whichever method
 * runs first.
 */
#include "game/view/game/manager/GodManager.h"

#include "engine/event/EventManager.h"
#include "game/data/league/LeagueBuildingData.h"
#include "game/data/map/MapData.h"
#include "game/view/game/active/GodAnimal.h"

void GodManager::init() {
    for (auto& animal : animals) {
        if (!animal) animal = std::make_shared<GodAnimal>();
    }
}

void GodManager::start() {
    EventManager::addEventListener(LeagueBuildingData::UPDATE_ALL_BUILDING_FIGHT,
                                   rt::listener(&GodManager::updateAll));
    updateAll();
}

void GodManager::stop() {
    EventManager::removeEventListener(LeagueBuildingData::UPDATE_ALL_BUILDING_FIGHT,
                                      rt::listener(&GodManager::updateAll));
}

void GodManager::updateAll(const rt::Value&) {
    init();
    if (MapData::state != MapData::GANG_FIGHT) {
        for (auto& animal : animals) animal->hide();
        return;
    }
    size_t i = 0;
    for (const auto* side :
         {&LeagueBuildingData::leagueFightAtkGod, &LeagueBuildingData::leagueFightDefenseGod}) {
        for (const auto& [type, vo] : *side) {
            // The index runs on across both sides: with 3 attacking animals the defenders begin at
            // animals[3]. Records past the eighth are left out.
            if (i < animals.size()) animals[i++]->update(vo);
        }
    }
    for (; i < animals.size(); ++i) animals[i]->update(nullptr);
}
