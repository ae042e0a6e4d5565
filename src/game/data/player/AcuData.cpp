/*
 * Keeps the levels of the four meridians as the server reports them. At login init joins the
 * start-up barrier and listens for one full message, whose eight levels fill the static fields and
 * complete that wait. Each meridian's own message overwrites its pair of fields and dispatches its
 * update event. Both handlers check the payload before they store anything, so a bad message
 * changes no level. The step requests only send; new levels come back through those handlers.
 */
#include "game/data/player/AcuData.h"

#include <string>

#include "engine/event/EventManager.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/AcuTable.h"
#include "game/manager/store/DataManager.h"
#include "game/server/pack/AcuPack.h"
#include "runtime/io/Log.h"

namespace {

struct Meridian {
    int* mainLv;
    int* minorLv;
    std::string_view event;
};

// Maps a type to its two fields and its event, so that onMeridian needs no branch per meridian.
// Any type other than the first three falls to the inner power pair, so callers must pass one of
// the four meridian types.
Meridian meridian(int type) {
    switch (type) {
        case AcuPack::GANG:
            return {&AcuData::gangMainLv, &AcuData::gangMinorLv, AcuData::GANG_UPDATE};
        case AcuPack::FOOT:
            return {&AcuData::footMainLv, &AcuData::footMinorLv, AcuData::FOOT_UPDATE};
        case AcuPack::HIDE:
            return {&AcuData::hideMainLv, &AcuData::hideMinorLv, AcuData::HIDE_UPDATE};
        default:
            return {&AcuData::magicMainLv, &AcuData::magicMinorLv, AcuData::MAGIC_UPDATE};
    }
}

// True when arr starts with n whole numbers; further elements are allowed and not looked at.
bool intsAt(const rt::Value& arr, size_t n) {
    if (!arr.isArray() || arr.size() < n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!arr[i].isInt()) return false;
    }
    return true;
}

void dropped(int type, std::string_view why) {
    rt::log("data", "AcuData dropped message 1002 type " + std::to_string(type) + ": " + std::string(why));
}

}  // namespace

void AcuData::init() {
    isInit = false;
    DataManager::addReceiveInitData();
    EventManager::addEventListener(AcuPack::eventOf(AcuPack::UPDATE_ALL),
                                   rt::listener(&AcuData::onUpdateAll));
    // The table below is indexed by type - 1, so the four types must run from 1 in the order of
    // its entries.
    for (int type = AcuPack::GANG; type <= AcuPack::MAGIC; ++type) {
        // One function per meridian, so the hub keeps each once across logins.
        static const rt::Callback handlers[] = {
            rt::listener([](const rt::Value& v) { onMeridian(AcuPack::GANG, v); }),
            rt::listener([](const rt::Value& v) { onMeridian(AcuPack::FOOT, v); }),
            rt::listener([](const rt::Value& v) { onMeridian(AcuPack::HIDE, v); }),
            rt::listener([](const rt::Value& v) { onMeridian(AcuPack::MAGIC, v); }),
        };
        EventManager::addEventListener(AcuPack::eventOf(type), handlers[type - 1]);
    }
}

void AcuData::onUpdateAll(const rt::Value& levels) {
    if (!intsAt(levels, 8)) return dropped(AcuPack::UPDATE_ALL, "not eight levels");
    // The listener goes only after a good message, so a damaged one leaves it in place and a later
    // full message can still complete the login.
    EventManager::removeEventListener(AcuPack::eventOf(AcuPack::UPDATE_ALL),
                                      rt::listener(&AcuData::onUpdateAll));
    int* fields[] = {&gangMainLv, &gangMinorLv, &footMainLv,  &footMinorLv,
                     &hideMainLv, &hideMinorLv, &magicMainLv, &magicMinorLv};
    for (size_t i = 0; i < 8; ++i) *fields[i] = levels[i].toInt();
    if (!isInit) {
        isInit = true;
        DataManager::receiveInitData("AcuData");
    }
}

void AcuData::onMeridian(int type, const rt::Value& levels) {
    if (!intsAt(levels, 2)) return dropped(type, "not a main and a minor level");
    const Meridian m = meridian(type);
    *m.mainLv = levels[0].toInt();
    *m.minorLv = levels[1].toInt();
    // Sent after both fields are stored, so a listener that reads them finds the new pair; the
    // event itself carries just the main level.
    EventManager::dispatchEvent(m.event, *m.mainLv);
}

void AcuData::gangUp() {
    AcuPack::sendData(AcuPack::GANG);
}

void AcuData::footLvUp() {
    AcuPack::sendData(AcuPack::FOOT);
}

void AcuData::hideLvUp() {
    AcuPack::sendData(AcuPack::HIDE);
}

void AcuData::magicLvUp() {
    AcuPack::sendData(AcuPack::MAGIC);
}

// The first reason that holds wins: top reached, no row, player level too low, too little
// learning. At main 7, minor 9 the answer comes before the table is asked; at main 7, minor 8 the
// row of layer 7 decides.
std::optional<std::string> AcuData::getRushAcuInfo(int type, int maxlv, int minlv) {
    if (maxlv == TOP_MAIN_LV && minlv == TOP_MINOR_LV) return LanguageConfig::getMsg(21);
    auto row = AcuTable::getVO(type, maxlv);
    if (!row) return LanguageConfig::getMsg(21);
    if (PlayerData::lv() < row->needLv) return LanguageConfig::getMsg(22);
    if (PlayerData::learn() < row->needLearn) return LanguageConfig::getMsg(23);
    return std::nullopt;
}

int AcuData::getLimitLv(int type, int maxlv) {
    auto row = AcuTable::getVO(type, maxlv);
    return row ? row->needLv : -1;
}
