#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

namespace rt {
class Event;
}

// The picture cache of the UI: every plain image file a widget shows (item,
// skill and property icons, portraits, server names) is read and decoded
// here once and kept for the run. The answer is the hub event ICON_LOADED +
// url carrying the bitmap; a cached url answers during the call, so callers
// register first:
//
//     EventManager::addEventListener(IconLoad::eventOf(url), rt::listener(this, &Cell::onIcon));
//     IconLoad::loadData(url);
//
// One picture loads at a time, through one decoder, in the order urls were
// first asked for, and a url is read at most once between two gc() calls. A
// file that cannot be read or decoded yields a 1 x 1 opaque white picture,
// cached like any other, so whatever waits for it completes.
//
// The cache holds the bitmaps; widgets share them. gc() (the level-4 memory
// release) lets go of the cache's hold.
class IconLoad {
public:
    static constexpr std::string_view ICON_LOADED = "icon_loaded";

    using BitmapList = std::unordered_map<std::string, std::shared_ptr<rt::BitmapData>>;
    static inline BitmapList iconList;
    // Every url queued since the last gc(): loading, waiting, done or failed.
    static inline std::unordered_map<std::string, bool> loadingList;
    static inline std::deque<std::string> needLoad;
    static inline std::string url;
    static inline bool isRuning = false;

    static std::string getUrl(int id);
    static std::string getPartnerUrl(int id);
    static std::string eventOf(std::string_view url) { return std::string(ICON_LOADED).append(url); }

    static void loadData(std::string_view url);
    static void gc();

    // Forgets everything, a load under way included; for tests.
    static void reset();

private:
    static void loadNext();
    static void onBytes(const rt::Value& bytes);
    static void onDecoded(rt::Event& event);
    static void onDecodeError(rt::Event& event);
    static void finish(std::shared_ptr<rt::BitmapData> bitmap);
    static rt::Loader& loader();

    static inline std::shared_ptr<rt::Loader> loader_;
};
