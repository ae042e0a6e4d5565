#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/view/LayerEntry.h"
#include "runtime/display/Sprite.h"
#include "runtime/value/Value.h"

class ActiveLayer;
class FixedLayer;
class Fight2D;
class MainLogin;
class PopupLayer;
class TipsLayer;
class WorldBossFrame;
class WorldMapFrame;

// The root of every 2D screen, the first child of ViewManager::ALL_LAYER.
// It holds the content of the layer at the front of the layer stack and
// swaps it in openLayer and closeLayer; bottom to top: that content (always
// at index 0), the login screens while present, the popup host and the tips
// layer, which stays on top.
//
// Made once by ViewManager::init through create(), which also starts loading
// the public skin movie "login"; once it is in, the toasts, the tips layer
// and the login screens appear. The children the world needs are made by
// the first startLoad and kept for the process, across returns to the login
// screens.
class UiLayer : public rt::Sprite {
public:
    static constexpr EventName PUBLIC_ASSET_LOADED = "uilayer_public_asset_loaded";
    static inline std::shared_ptr<UiLayer> instance;

    // Makes the instance and starts loading the public skins.
    static std::shared_ptr<UiLayer> create();
    static std::string publicAssetUrl();

    void startLoad();
    void mainLoginShow();
    void openLayer(const LayerEntry& entry);
    void closeLayer(const LayerEntry& entry);
    void align();

    std::shared_ptr<TipsLayer> tipsLayer;
    std::shared_ptr<MainLogin> mainLogin;
    std::shared_ptr<FixedLayer> fixedLayer;
    std::shared_ptr<Fight2D> fight2D;
    std::shared_ptr<PopupLayer> popupLayer;
    std::shared_ptr<WorldMapFrame> worldMap;
    std::shared_ptr<WorldBossFrame> boss;

private:
    void onPublicAssetLoaded(const rt::Value& ok);
    void onLoginOver(const rt::Value& payload);
    // Stops the heads-up display and takes it off the screen.
    void stopFixed();
    void insert(const std::shared_ptr<rt::DisplayObject>& child, int index);

    std::shared_ptr<ActiveLayer> activeLayer;
};
