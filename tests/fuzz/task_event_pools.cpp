// A task event's script file, as the install may carry it broken: the first
// byte picks the kind of event (cartoon, caption, choice, drama chat, guide,
// scripted fight), the rest is the script. Whatever it says, the pool ends
// its loading (also of what the script names) and is released cleanly.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <system_error>

#include "FuzzFolder.h"
#include "FuzzSetUp.h"
#include "engine/file/QvFile.h"
#include "engine/load/Load.h"
#include "engine/load/LoadManager.h"
#include "game/Config.h"
#include "game/data/table/tableVO/TaskEventTableVO.h"
#include "game/view/ui/taskEvent/BaseTaskEventPool.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/Folders.h"
#include "runtime/loop/RunLoop.h"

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

struct Kind {
    int doId;
    const char* prefix;
};
constexpr Kind KINDS[] = {{3, "play_"}, {4, "dialogue_"}, {5, "choose_"},
                          {7, "chat_"}, {14, "guide_"},   {25, "fight_"}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    fuzz::freshRun();
    const Kind& kind = KINDS[data[0] % std::size(KINDS)];
    const std::filesystem::path script = folder() / "install" / Config::ASSET_URL /
                                         BaseTaskEventPool::SCRIPT_FOLDER /
                                         (std::string(kind.prefix) + "1.xml");
    if (!rt::fs::writeAtomic(script, std::span<const uint8_t>(data + 1, size - 1)).ok()) __builtin_trap();

    LoadManager::reset();
    LoadManager::setLoadClass<Load, QvFile>();
    auto row = std::make_shared<TaskEventTableVO>();
    row->doId = kind.doId;
    row->doAcc = 1;
    BaseTaskEventPool::load(row);
    rt::RunLoop::instance().runUntil([] { return BaseTaskEventPool::loadingNum <= 0; }, 10000);
    if (BaseTaskEventPool::loadingNum > 0) __builtin_trap();
    BaseTaskEventPool::clearAll();
    LoadManager::reset();
    return 0;
}
