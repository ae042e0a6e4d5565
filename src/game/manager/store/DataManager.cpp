#include "game/manager/store/DataManager.h"

#include <memory>

#include "engine/event/EventManager.h"
#include "engine/load/LoadManager.h"
#include "runtime/codec/Amf3Reader.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/store/LocalStore.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/ValueObject.h"

namespace {

struct State {
    std::unique_ptr<rt::LocalStore> store;
    std::string seedPath;
    bool seedStarted = false;
    bool isLoadLocalOver = false;
    // A flush is posted for the end of this turn of the loop.
    bool flushPosted = false;

    DataManager::Models models;
    bool isInitDataComplete = false;
    int initDataNum = 0;
    int currentInitDataNum = 0;
};

State& state() {
    static State s;
    return s;
}

// Opened on first use rather than at start-up, so that the storage folder is
// the one in force when the client first needs the store.
rt::LocalStore& store() {
    State& s = state();
    if (!s.store) s.store = std::make_unique<rt::LocalStore>(DataManager::STORE_NAME);
    return *s.store;
}

}  // namespace

// ---- Local store ----

size_t DataManager::storeEntries() {
    const auto& opened = state().store;
    return opened ? opened->entryCount() : 0;
}

size_t DataManager::storeValuesLoaded() {
    const auto& opened = state().store;
    return opened ? opened->loadedCount() : 0;
}

void DataManager::loadLocalData(std::string_view uiFolder) {
    State& s = state();
    if (s.seedStarted) return;
    s.seedStarted = true;
    if (store().get(INIT_KEY).toBool()) {
        localDataReady();
        return;
    }
    s.seedPath = std::string(uiFolder).append(SEED_FILE);
    // The loader may answer inside load() when an archive holds the file.
    EventManager::addEventListener(LoadManager::eventOf(s.seedPath),
                                   rt::listener(&DataManager::onSeedLoaded));
    LoadManager::load(s.seedPath);
}

bool DataManager::isLoadLocalOver() {
    return state().isLoadLocalOver;
}

void DataManager::onSeedLoaded(const rt::Value& bytes) {
    State& s = state();
    EventManager::removeEventListener(LoadManager::eventOf(s.seedPath),
                                      rt::listener(&DataManager::onSeedLoaded));
    if (s.isLoadLocalOver) return;
    if (applySeed(bytes)) {
        store().set(INIT_KEY, true);
        store().flush();
    }
    localDataReady();
}

// Copies the seed's record into the store. A seed that is missing or is not
// one AMF3 record changes nothing: "init" stays unset and the next run tries
// again.
bool DataManager::applySeed(const rt::Value& bytes) {
    const rt::ByteArray* file = bytes.asBytes();
    if (!file) {
        rt::log("store", "seed file missing; the store starts empty");
        return false;
    }
    auto record = rt::Amf3Reader(file->view()).read();
    if (!record || !record.value().isObject()) {
        rt::log("store", "seed file holds no readable record; the store starts empty");
        return false;
    }
    for (const auto& [key, value] : record.value().asObject()->entries()) store().set(key, value);
    return true;
}

void DataManager::localDataReady() {
    state().isLoadLocalOver = true;
    EventManager::dispatchEvent(INIT_LOCAL_DATA_COMPLETE, true);
}

std::string DataManager::sharedObjKey(std::string_view key, bool isPublic) {
    std::string effective(key);
    Role role;
    if (isPublic || !loggedInRole || !loggedInRole(role)) return effective;
    effective.append(std::to_string(role.serverId)).append(":").append(std::to_string(role.uid));
    return effective;
}

rt::Value DataManager::readSharedObj(std::string_view key, bool isPublic) {
    rt::Value value = store().get(sharedObjKey(key, isPublic));
    return value.isUndefined() ? rt::Value::null() : value;
}

void DataManager::writeSharedObj(std::string_view key, rt::Value obj, bool isPublic) {
    store().set(sharedObjKey(key, isPublic), std::move(obj));
    // A failed flush keeps the value in memory; the store writes it with the
    // next flush that succeeds.
    store().flush();
}

void DataManager::writeSharedObjSoon(std::string_view key, rt::Value obj, bool isPublic) {
    store().set(sharedObjKey(key, isPublic), std::move(obj));
    State& s = state();
    if (s.flushPosted) return;
    s.flushPosted = true;
    // A store replaced since (a reset) is not this one, and is left alone.
    rt::RunLoop::instance().post(rt::listener([posted = s.store.get()] {
        State& now = state();
        if (now.store.get() != posted) return;
        now.flushPosted = false;
        now.store->flush();
    }));
}

void DataManager::clearSharedObj() {
    store().clear();
}

// ---- Start-up data barrier ----

void DataManager::init(const Models& models) {
    State& s = state();
    s.models = models;
    s.isInitDataComplete = false;
    s.currentInitDataNum = 0;
    s.initDataNum = 0;
    if (models.initModels) models.initModels();
    if (isSaveData) clearSharedObj();
}

void DataManager::addReceiveInitData() {
    ++state().initDataNum;
}

void DataManager::receiveInitData(std::string_view /*name*/) {
    State& s = state();
    ++s.currentInitDataNum;
    // Reports are counted, not models. Later reports only raise the count, and
    // the flag keeps a registration made after completion from firing twice.
    if (s.isInitDataComplete || s.currentInitDataNum != s.initDataNum || s.initDataNum <= MIN_INIT_DATA)
        return;
    s.isInitDataComplete = true;
    if (s.models.tellWhoIsPlaying) s.models.tellWhoIsPlaying();
    EventManager::dispatchEvent(INIT_DATA_COMPLETE, true);
}

bool DataManager::isInitDataComplete() {
    return state().isInitDataComplete;
}
int DataManager::initDataNum() {
    return state().initDataNum;
}
int DataManager::currentInitDataNum() {
    return state().currentInitDataNum;
}

void DataManager::reset() {
    State& s = state();
    if (!s.seedPath.empty()) {
        EventManager::removeEventListener(LoadManager::eventOf(s.seedPath),
                                          rt::listener(&DataManager::onSeedLoaded));
    }
    s = State{};
    isSaveData = false;
    gameLogin = nullptr;
}
