/*
 * Mirrors the role's realm from the server's messages and tells whether the next step can be
 * taken. Within this class onRealm() alone writes the levels; lvUp() just sends the request, and
 * the new levels come back through onRealm().
 */
#include "game/data/player/RealmData.h"

#include "engine/event/EventManager.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/RealmTable.h"
#include "game/manager/store/DataManager.h"
#include "game/manager/store/LanguageManager.h"
#include "game/server/pack/RealmPack.h"
#include "runtime/io/Log.h"

void RealmData::init() {
    DataManager::addReceiveInitData();
    isInit = false;
    // The names are tip texts 10000 (no realm) to 10010.
    for (size_t i = 0; i < idToTxt.size(); ++i) {
        const rt::Value& text = LanguageManager::data()[std::to_string(10000 + i)];
        // A text that is not a string leaves the name empty.
        idToTxt[i] = text.isString() ? std::string(text.stringView()) : std::string();
    }
    EventManager::addEventListener(RealmPack::eventOf(RealmPack::REALM_ADD),
                                   rt::listener(&RealmData::onRealm));
}

void RealmData::onRealm(const rt::Value& levels) {
    if (!levels.isArray() || !levels[0].isInt() || !levels[1].isInt()) {
        rt::log("data", "RealmData dropped message 1037 type 2: not a main and a minor level");
        return;
    }
    mainLv = levels[0].toInt();
    minorLv = levels[1].toInt();
    if (!isInit) {
        isInit = true;
        DataManager::receiveInitData("RealmData");
    }
    EventManager::dispatchEvent(UPDATE, true);
}

// A level outside the names (a server's bad number) names nothing.
std::string RealmData::getRealmName(int i) {
    // Minor level 0 means name 0 even when mainLv is already 1.
    if (i == -1) i = minorLv == 0 ? 0 : mainLv;
    return i >= 0 && i < static_cast<int>(idToTxt.size()) ? idToTxt[i] : std::string();
}

std::optional<std::string> RealmData::testLvUp() {
    auto next = RealmTable::getNext(mainLv, minorLv);
    // Past the top there is no step to take.
    if (!next) return LanguageConfig::getMsg(211);
    if (PlayerData::learn() < next->needLearn) return LanguageConfig::getMsg(23);
    // The role's level matters just for a step out of minor level 3: from 2, 2 + 1 is not above 3
    // and needLv is not tested; from 3, 4 is above it and needLv must be met.
    if (minorLv + 1 > TOP_MINOR_LV && PlayerData::lv() < next->needLv) {
        return LanguageConfig::getMsg(205) + " " + std::to_string(next->needLv);
    }
    return std::nullopt;
}

void RealmData::lvUp() {
    RealmPack::lvUp();
}
