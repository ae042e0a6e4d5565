#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/system/ScreenEvent.h"
#include "game/view/LayerEntry.h"
#include "runtime/display/Sprite.h"
#include "runtime/value/Value.h"

// The one place that decides what fills the screen. It owns the top 2D
// container ALL_LAYER and the layer stack: a most-recent-first list whose
// head is what the player sees, either a layer number below or one
// full-screen frame. Opening and closing entries is the only way the game
// root and the UI root are told to swap their content:
//
//     ViewManager::open(ViewManager::FIGHT_LAYER);   // the fight comes to the front
//     ViewManager::close(ViewManager::FIGHT_LAYER);  // the entry below shows again
//
// While a GPU cartoon (layer 7) is at the front, whatever is opened goes
// directly under it and shows when the cartoon closes.
//
// Around the stack it runs the road from the login screens into the world
// (loading screen, data barrier, timed progress, task-event scripts), the
// road back (showMainLogin), the warning while the connection is lost and
// the reaction to the channel SDK logging an account in or out.
class ViewManager {
public:
    static constexpr int FIXED_LAYER = 2;
    static constexpr int FIGHT_LAYER = 3;
    static constexpr int BIG_PROGRESS = 4;
    static constexpr int CHAT = 5;
    static constexpr int WORLD_MAP = 6;
    static constexpr int ONLY_TOP_3D = 7;
    static constexpr int WORLD_BOSS = 8;

    static constexpr EventName SHOW_LAYER = "ViewManager_show_layer";
    static constexpr EventName HIDE_LAYER = "ViewManager_hide_layer";
    static constexpr EventName IN_GAME = ScreenEvent::IN_GAME;

    // The top 2D container; start-up puts it on the stage below all else.
    static std::shared_ptr<rt::Sprite> ALL_LAYER;
    // A channel-SDK login started here waits for the server list.
    static inline bool isLoging = false;

    // Once, after the GPU context exists and the archives are registered.
    static void init();
    // By value: the entry may be one the stack itself holds.
    static void open(LayerEntry entry);
    static void close(LayerEntry entry);
    static void showMainLogin();

    // The layer stack, head first.
    static const std::vector<LayerEntry>& list() { return list_; }

    // Forgets the stack, the listeners and the roots, as a new process
    // would; for tests. ALL_LAYER is made anew.
    static void reset();

private:
    static void showHead();
    static void hideEntry(const LayerEntry& entry);
    static void clearList();

    static void onLoginOver(const rt::Value& payload);
    static void onBgReady();
    static void onInitDataComplete(const rt::Value& payload);
    static void onVirtualOver();
    static void onTaskEventLoadOver(const rt::Value& payload);

    static void onSocketError(const rt::Value& payload);
    static void onSdkLoginOver(const rt::Value& payload);
    static void onConnectToListServer(const rt::Value& payload);
    static void loginPlatform();

    static inline std::vector<LayerEntry> list_;
    // When the loading background became ready; then how long the data
    // barrier took after that.
    static inline double time = 0;
};
