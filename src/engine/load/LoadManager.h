#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/file/IPriorityLoad.h"
#include "engine/load/ILoad.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/Value.h"

// The one entry through which the client reads a packaged file by its
// relative path. The answer is the hub event COMPLETE + path carrying the
// bytes, or null when the file cannot be read:
//
//     EventManager::addEventListener(LoadManager::eventOf(path), rt::listener(this, &Atlas::onBytes));
//     LoadManager::load(path);
//
// A path is looked up in order: a file that an update pack replaced comes
// from the update folder and from nowhere else; otherwise the registered
// archives are asked in registration order and the first that holds it
// answers before load returns; otherwise a pooled loader reads it from the
// install folder and the answer comes on a later turn of the loop. Callers
// therefore register first and remove their listener in it.
//
// One loader serves each distinct path in flight; further loads of that path
// wait for the same answer. Loaders are pooled once they have reported, and
// nothing is cached: asking again reads again.
class LoadManager {
public:
    static constexpr std::string_view COMPLETE = "RUN_LOAD_COMPLETE";

    using LoadClass = std::function<std::shared_ptr<ILoad>()>;
    using PriorityLoadClass = std::function<std::shared_ptr<IPriorityLoad>()>;
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using PathSet = std::unordered_set<std::string, Hash, std::equal_to<>>;

    // Chooses the loader class and the archive class; the start-up passes Load
    // and QvFile before the first load.
    static void setLoadClass(LoadClass loadClass, PriorityLoadClass priorityLoadClass);
    template <typename L, typename P>
    static void setLoadClass() {
        setLoadClass([] { return std::make_shared<L>(); }, [] { return std::make_shared<P>(); });
    }

    static void load(std::string_view path);
    // True while a loader reads the path; never for archive hits.
    static bool isLoading(std::string_view path);
    // Opens the archive at location with a new instance of the archive class
    // and appends it to the archives. True when it is registered now or was
    // already registered under the same location; false when no archive class
    // is set or the archive cannot be opened.
    static bool addPriorityLoad(const std::filesystem::path& location);
    // A loader's report: the loader goes back to the pool and the path out of
    // flight before the answer is dispatched, so a listener may at once ask
    // for the same path again.
    static void loadOver(std::shared_ptr<ILoad> loader, std::string path,
                         std::shared_ptr<rt::ByteArray> bytes);

    // Relative paths that an update pack replaced. The start-up fills it from
    // the update record with setUpdateInfo before the first load.
    static PathSet& updateInfo();
    // Replaces updateInfo with the keys of the record that map to true (the
    // record's "version" number is not a path).
    static void setUpdateInfo(const rt::Value& record);

    // The URL with each segment and the "/../" after it removed, so one file
    // has one path key: a/b/../c is a/c.
    static std::string urlHandle(std::string_view url);
    static std::string eventOf(std::string_view path) { return std::string(COMPLETE).append(path); }

    // Forgets classes, archives, loaders, flights and updateInfo; for tests.
    static void reset();
    static size_t poolSize();
    static size_t archiveCount();
};
