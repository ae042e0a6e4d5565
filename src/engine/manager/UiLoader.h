#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/event/EventName.h"
#include "runtime/io/FileSystem.h"
#include "runtime/value/Result.h"

// Loads skin libraries (".skn" files of the install folder) into the one
// class registry, strictly one at a time and in request order, and answers
// on the hub with COMPLETE_EVENT + URL: true when the library's classes can
// now be created by name, false when it could not be read or parsed.
//
//     EventManager::addEventListener(UiLoader::eventOf(url), rt::listener(this, &LoginView::onSkin));
//     UiLoader::load(url);  // url = Config::ASSET_UI_URL + "login" + ".skn"
//     ...
//     void LoginView::onSkin(const rt::Value& ok) {
//         EventManager::removeEventListener(UiLoader::eventOf(url), rt::listener(this, &LoginView::onSkin));
//         if (ok.toBool()) mc_ =
//         rt::ClassRegistry::instance().create<rt::MovieClip>("asset.ui.login.LoginMainMc");
//     }
//
// Every URL is read at most once per run and its entry is kept for the run.
// For a URL that has already finished the answer comes before load returns,
// so callers register their listener first; a request for a URL that is
// waiting or loading starts nothing and shares its one answer. A URL that
// failed answers false again on every later request, and is not retried.
//
// An answer is dispatched while the loader still counts as busy, so a movie
// asked for from inside an answer queues behind those already waiting.
//
// URLs are relative paths resolved in the install folder only; the update
// folder and the archives never hold skins.
class UiLoader {
public:
    static constexpr EventName COMPLETE_EVENT = "ui_loader_complete_event";
    static constexpr int COMPLETE = 1;

    static void load(std::string_view url);
    static std::string eventOf(std::string_view url) { return std::string(COMPLETE_EVENT).append(url); }

    // 0 while waiting or loading, COMPLETE once finished, -1 for a URL never asked for.
    static int stateOf(std::string_view url);
    static bool isLoading() { return loading_; }
    static size_t queueLength() { return queue_.size(); }
    // Skin libraries asked for this run: each is kept, loaded or failed.
    static size_t entryCount() { return entries().size(); }

    // Forgets every entry and the queue, and drops the answer of a read still
    // in flight; for tests.
    static void reset();

private:
    struct Entry {
        std::string url;
        int state = 0;
        bool ok = false;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using EntryMap = std::unordered_map<std::string, Entry, Hash, std::equal_to<>>;

    static EntryMap& entries();
    static void start(Entry& entry);
    static void onRead(const rt::Result<rt::fs::Bytes>& bytes);
    static void finish(bool ok);

    static inline std::deque<std::string> queue_;
    static inline std::string current_;
    static inline std::filesystem::path currentFolder_;
    static inline bool loading_ = false;
    // Grows with every reset, so a read begun before one is not taken for
    // the load of the entry that came after.
    static inline uint64_t generation_ = 0;
};
