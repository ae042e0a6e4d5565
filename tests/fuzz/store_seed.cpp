// Any bytes as the packaged seed of the store ("data.amf") on a first run:
// seeding ends, the store is ready either way, and what it wrote opens again
// in the next run with the seeded mark or without it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>

#include "FuzzFolder.h"
#include "FuzzSetUp.h"
#include "engine/file/QvFile.h"
#include "engine/load/Load.h"
#include "engine/load/LoadManager.h"
#include "game/manager/store/DataManager.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/Folders.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/store/LocalStore.h"
#include "runtime/value/ValueGraph.h"

namespace {

// The input's folder, set up once.
const std::filesystem::path& folder() {
    static const bool ready = [] {
        const std::filesystem::path& dir = fuzz::tempFolder();
        rt::Folders::setInstall(dir / "install");
        rt::Folders::setStorage(dir / "storage");
        return true;
    }();
    (void)ready;
    return fuzz::tempFolder();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::freshRun();
    const std::filesystem::path& dir = folder();
    std::error_code ec;
    std::filesystem::remove_all(dir / "storage", ec);
    if (!rt::fs::writeAtomic(dir / "install" / "ui" / "data.amf", std::span<const uint8_t>(data, size)).ok())
        __builtin_trap();

    DataManager::reset();
    LoadManager::reset();
    LoadManager::setLoadClass<Load, QvFile>();
    DataManager::loadLocalData();
    rt::RunLoop::instance().runUntil([] { return DataManager::isLoadLocalOver(); }, 1000);
    if (!DataManager::isLoadLocalOver()) __builtin_trap();
    const bool seeded = DataManager::readSharedObj(DataManager::INIT_KEY, true).isBool();
    DataManager::reset();

    rt::LocalStore again(DataManager::STORE_NAME);
    if (again.get(DataManager::INIT_KEY).isBool() != seeded) __builtin_trap();
    for (const std::string& key : again.keys()) rt::ValueGraph::breakCycles(again.get(key));
    LoadManager::reset();
    return 0;
}
