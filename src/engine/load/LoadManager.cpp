#include "engine/load/LoadManager.h"

#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/event/EventManager.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ValueObject.h"

namespace {

struct State {
    LoadManager::LoadClass loadClass;
    LoadManager::PriorityLoadClass priorityLoadClass;
    std::vector<std::shared_ptr<IPriorityLoad>> archives;
    // Paths in flight, each with the loader that reads it: the entry keeps the
    // loader alive until it reports.
    std::unordered_map<std::string, std::shared_ptr<ILoad>, LoadManager::Hash, std::equal_to<>> runLoadList;
    // Idle loaders, the one idle longest at the front.
    std::deque<std::shared_ptr<ILoad>> pool;
    LoadManager::PathSet updateInfo;
};

State& state() {
    static State s;
    return s;
}

void answer(std::string_view path, std::shared_ptr<rt::ByteArray> bytes) {
    EventManager::dispatchEvent(LoadManager::eventOf(path),
                                bytes ? rt::Value(std::move(bytes)) : rt::Value::null());
}

bool readFromArchives(std::string_view path) {
    for (const auto& archive : state().archives) {
        if (auto bytes = archive->load(path)) {
            answer(path, std::move(bytes));
            return true;
        }
    }
    return false;
}

}  // namespace

void LoadManager::setLoadClass(LoadClass loadClass, PriorityLoadClass priorityLoadClass) {
    state().loadClass = std::move(loadClass);
    state().priorityLoadClass = std::move(priorityLoadClass);
}

void LoadManager::load(std::string_view path) {
    State& s = state();
    // The answer of the fetch in flight serves every listener of the path.
    if (s.runLoadList.contains(path)) return;
    if (!s.updateInfo.contains(path) && readFromArchives(path)) return;

    std::shared_ptr<ILoad> loader;
    if (!s.pool.empty()) {
        loader = std::move(s.pool.front());
        s.pool.pop_front();
    } else if (s.loadClass) {
        loader = s.loadClass();
    }
    std::string key(path);
    if (!loader) {
        rt::log("load", "no loader class for " + key);
        rt::RunLoop::instance().post(rt::listener([key] { answer(key, nullptr); }));
        return;
    }
    s.runLoadList.emplace(key, loader);
    loader->load(key);
}

bool LoadManager::isLoading(std::string_view path) {
    return state().runLoadList.contains(path);
}

bool LoadManager::addPriorityLoad(const std::filesystem::path& location) {
    State& s = state();
    if (!s.priorityLoadClass) return false;
    const std::string url = location.string();
    for (const auto& archive : s.archives) {
        if (archive->getUrl() == url) return true;
    }
    auto archive = s.priorityLoadClass();
    if (!archive || !archive->init(location)) return false;
    s.archives.push_back(std::move(archive));
    return true;
}

void LoadManager::loadOver(std::shared_ptr<ILoad> loader, std::string path,
                           std::shared_ptr<rt::ByteArray> bytes) {
    State& s = state();
    if (loader) s.pool.push_back(std::move(loader));
    if (auto found = s.runLoadList.find(path); found != s.runLoadList.end()) s.runLoadList.erase(found);
    answer(path, std::move(bytes));
}

LoadManager::PathSet& LoadManager::updateInfo() {
    return state().updateInfo;
}

void LoadManager::setUpdateInfo(const rt::Value& record) {
    PathSet& paths = state().updateInfo;
    paths.clear();
    const rt::ValueObject* object = record.asObject();
    if (!object) return;
    for (const auto& [path, marked] : object->entries()) {
        if (marked.isBool() && marked.toBool()) paths.insert(path);
    }
}

std::string LoadManager::urlHandle(std::string_view url) {
    static constexpr std::string_view UP = "/../";
    std::string out(url);
    for (size_t i = out.find(UP); i != std::string::npos; i = out.find(UP)) {
        size_t j = i == 0 ? std::string::npos : out.rfind('/', i - 1);
        if (j == std::string::npos) {
            out.erase(0, i + UP.size());
            continue;
        }
        // The slash, the segment and the two dots; the slash after them stays.
        // The first occurrence of that text goes, which is this one for any
        // path whose segments do not begin with "..".
        const std::string piece = out.substr(j, i + 3 - j);
        out.erase(out.find(piece), piece.size());
    }
    return out;
}

void LoadManager::reset() {
    state() = State{};
}

size_t LoadManager::poolSize() {
    return state().pool.size();
}

size_t LoadManager::archiveCount() {
    return state().archives.size();
}
