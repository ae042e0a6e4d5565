#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "runtime/loop/Listener.h"
#include "runtime/value/Value.h"

class TextureData;

// Loads a batch of assets behind the busy indicator and says when all are
// in: skin movies (".skn"), texture sets (".xml"), picture files (the icon
// file type, ".png") and pictures by icon id (integers). Anything else in a
// batch is ignored, and an entry listed twice loads and counts once.
//
//     EventManager::addEventListener(ActiveLoader::LOAD_COMPLETE, rt::listener(this, &WorldMap::onLoaded));
//     ActiveLoader::addData({"ui/worldMap.skn", "map/reg_0_0.xml", 1203});
//     ActiveLoader::start();
//
// One batch at a time: a caller starts one only when none is loading, and
// adds at least one entry first. A picture or texture set that cannot be
// read still answers (a placeholder picture, a missing set) and counts as
// in, so a batch never waits on a broken file.
//
// Texture sets loaded here stay in xmlTextureData with one use taken, so
// they stay in memory for the screens that take them from there.
class ActiveLoader {
public:
    static constexpr EventName LOAD_COMPLETE = "active_load_complete";

    static inline std::map<std::string, std::shared_ptr<TextureData>> xmlTextureData;

    static void addData(const std::vector<rt::Value>& entries);
    static void start();
    static bool isLoading() { return loading_; }

    // Forgets the batch, its waits and the loaded texture sets; for tests.
    static void reset();

private:
    enum Kind { ICON_ID, ICON_FILE, SKIN, TEXTURE, KINDS };
    struct Batch {
        std::vector<std::string> entries;
        int done = 0;
    };

    static void add(Kind kind, std::string entry);
    // Listens to event and then asks load(entry); a cached entry answers inside.
    static void wait(Kind kind, const std::string& entry, const std::string& event);
    static void arrived(Kind kind, const std::string& event, const rt::Value& payload);
    static void completeIfAllIn();

    // The answers waited for, by hub event, with the kinds each one counts for.
    struct Wait {
        rt::Callback callback;
        std::vector<Kind> kinds;
    };

    static Batch batches_[KINDS];
    static inline std::map<std::string, Wait> waits_;
    static inline bool loading_ = false;
};
