#include "engine/load/Load.h"

#include <utility>

#include "engine/load/LoadManager.h"
#include "engine/load/TempClass.h"
#include "runtime/io/Folders.h"
#include "runtime/loop/RunLoop.h"

namespace {

std::filesystem::path& updateFolder() {
    static std::filesystem::path folder;
    return folder;
}

}  // namespace

Load::Load()
    : complete_(rt::fs::ReadListener::member(this, &Load::onComplete)),
      refused_(rt::Task::member(this, &Load::onRefused)) {}

void Load::load(const std::string& path) {
    url_ = path;
    // A replaced file is read from the update folder only: the archives and
    // the install folder hold the version the update superseded.
    auto file = LoadManager::updateInfo().contains(path) ? TempClass::urlRequest(updateUlr(), path)
                                                         : TempClass::urlRequest(path);
    if (!file) {
        // Answered later all the same: only archive hits answer inside load.
        rt::RunLoop::instance().post(refused_);
        return;
    }
    rt::fs::readAsync(file.value(), complete_);
}

void Load::onComplete(const rt::Result<rt::fs::Bytes>& result) {
    report(result ? std::make_shared<rt::ByteArray>(result.value()) : nullptr);
}

void Load::onRefused() {
    report(nullptr);
}

void Load::report(std::shared_ptr<rt::ByteArray> bytes) {
    auto self = std::static_pointer_cast<Load>(weak_from_this().lock());
    LoadManager::loadOver(self, url_, std::move(bytes));
}

const std::filesystem::path& Load::updateUlr() {
    const auto& folder = updateFolder();
    return folder.empty() ? rt::Folders::storage() : folder;
}

void Load::setUpdateUlr(std::filesystem::path folder) {
    updateFolder() = std::move(folder);
}
