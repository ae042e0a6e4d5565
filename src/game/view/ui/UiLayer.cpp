/*
 * Swaps the 2D content of the screen as entries of the layer stack open and close. create waits
 * for the public skin movie, whose answer brings up the toasts, the tips layer and the login
 * screens; startLoad later makes the layers the world needs. From then on openLayer takes off the
 * content it replaces and puts the wanted layer in at index 0, while closeLayer takes off just the
 * one that closes. The member pointers keep these layers alive while they are off the screen.
 */
#include "game/view/ui/UiLayer.h"

#include "engine/event/EventManager.h"
#include "engine/manager/UiLoader.h"
#include "engine/ui/message/Message.h"
#include "game/Config.h"
#include "game/view/ViewManager.h"
#include "game/view/boss/WorldBossFrame.h"
#include "game/view/fight/Fight2D.h"
#include "game/view/fight/FightMain.h"
#include "game/view/game/map/WorldMapFrame.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/login/MainLogin.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/tips/TipsLayer.h"

namespace {

constexpr std::string_view TOAST_SKIN = "asset.ui.TxtTips";

// A null or parentless child is passed over, so openLayer can clear layers without knowing which
// one is on the screen or whether startLoad has made them.
void remove(const std::shared_ptr<rt::DisplayObject>& child) {
    if (child && child->parent()) child->parent()->removeChild(child.get());
}

}  // namespace

std::string UiLayer::publicAssetUrl() {
    return Config::ASSET_UI_URL + "login.skn";
}

std::shared_ptr<UiLayer> UiLayer::create() {
    // Set before load, since an answer from inside load already runs onPublicAssetLoaded on this
    // instance. A shared_ptr has to own it, because mainLoginShow calls shared_from_this.
    instance = std::make_shared<UiLayer>();
    instance->setName("uiLayer");
    // Listening before asking: a movie already loaded answers inside load.
    EventManager::addEventListener(UiLoader::eventOf(publicAssetUrl()),
                                   rt::listener(instance.get(), &UiLayer::onPublicAssetLoaded));
    UiLoader::load(publicAssetUrl());
    return instance;
}

void UiLayer::onPublicAssetLoaded(const rt::Value&) {
    EventManager::removeEventListener(UiLoader::eventOf(publicAssetUrl()),
                                      rt::listener(this, &UiLayer::onPublicAssetLoaded));
    // A movie that failed still brings up the layers: the screens then find
    // no skin class and show their fallbacks, and the client stays usable.
    Message::init(ViewManager::ALL_LAYER, TOAST_SKIN);
    tipsLayer = TipsLayer::create();
    tipsLayer->setMouseEnabled(false);
    // Content inserted later pushes the tips up from index 0: with the tips alone here, the boss
    // at 0 moves them to 1 and the fixed layer at 1 moves them to 2.
    addChildAt(tipsLayer, 0);
    mainLoginShow();
    EventManager::dispatchEvent(PUBLIC_ASSET_LOADED, true);
}

void UiLayer::mainLoginShow() {
    EventManager::addEventListener(MainLogin::LOGIN_OVER, rt::listener(this, &UiLayer::onLoginOver));
    if (!mainLogin) {
        mainLogin = std::make_shared<MainLogin>(
            std::dynamic_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()));
    } else {
        mainLogin->show();
    }
}

void UiLayer::onLoginOver(const rt::Value&) {
    EventManager::removeEventListener(MainLogin::LOGIN_OVER, rt::listener(this, &UiLayer::onLoginOver));
    mainLogin.reset();
}

void UiLayer::startLoad() {
    // activeLayer marks the whole set as made. Without this return a second call would build
    // another ActiveLayer, whose constructor listens to OPEN and CLOSE too, and replace the layers
    // in use.
    if (activeLayer) return;
    activeLayer = ActiveLayer::instance = std::make_shared<ActiveLayer>();
    fixedLayer = std::make_shared<FixedLayer>();
    fixedLayer->setMouseEnabled(false);
    fight2D = std::make_shared<Fight2D>();
    fight2D->setMouseEnabled(false);
    FightMain::fight2D = fight2D;
    popupLayer = PopupLayer::instance = std::make_shared<PopupLayer>();
    popupLayer->setMouseEnabled(false);
    worldMap = std::make_shared<WorldMapFrame>();
    boss = std::make_shared<WorldBossFrame>();
}

void UiLayer::insert(const std::shared_ptr<rt::DisplayObject>& child, int index) {
    if (child) addChildAt(child, index);
}

void UiLayer::stopFixed() {
    if (!fixedLayer) return;
    fixedLayer->stop();
    remove(fixedLayer);
}

void UiLayer::openLayer(const LayerEntry& entry) {
    if (entry.isFrame()) {
        // The world map stays where it is: only closing layer 6 takes it away.
        stopFixed();
        remove(fight2D);
        remove(boss);
        // If ActiveLayer::open brought this entry to the front, the frame is already current and
        // next does nothing; if the stack falls back to an older frame, next shows that one again.
        if (activeLayer) activeLayer->next(entry.frame);
        insert(activeLayer, 0);
        return;
    }
    switch (entry.layer) {
        case ViewManager::FIXED_LAYER:
            if (fixedLayer) fixedLayer->start();
            insert(fixedLayer, 0);
            remove(activeLayer);
            remove(fight2D);
            remove(boss);
            break;
        case ViewManager::FIGHT_LAYER:
            stopFixed();
            remove(activeLayer);
            remove(boss);
            insert(fight2D, 0);
            break;
        case ViewManager::BIG_PROGRESS:
        case ViewManager::CHAT:
            // Before startLoad there is no content to clear.
            if (!fixedLayer) break;
            stopFixed();
            remove(activeLayer);
            remove(fight2D);
            remove(boss);
            break;
        case ViewManager::WORLD_MAP:
            stopFixed();
            remove(activeLayer);
            remove(fight2D);
            remove(boss);
            insert(worldMap, 0);
            break;
        case ViewManager::ONLY_TOP_3D:
            stopFixed();
            remove(fight2D);
            remove(activeLayer);
            remove(boss);
            break;
        case ViewManager::WORLD_BOSS:
            remove(activeLayer);
            remove(fight2D);
            // The boss goes in first, so that the fixed layer at index 1 lies directly above it.
            insert(boss, 0);
            if (fixedLayer) fixedLayer->start();
            insert(fixedLayer, 1);
            break;
        default:
            break;
    }
}

void UiLayer::closeLayer(const LayerEntry& entry) {
    // ActiveLayer::close hides the frame itself; its host stays on the root until an openLayer
    // call takes it off.
    if (entry.isFrame()) return;
    switch (entry.layer) {
        case ViewManager::FIXED_LAYER:
            remove(fixedLayer);
            break;
        case ViewManager::FIGHT_LAYER:
            remove(fight2D);
            break;
        case ViewManager::WORLD_MAP:
            remove(worldMap);
            break;
        case ViewManager::WORLD_BOSS:
            remove(boss);
            break;
        default:
            break;
    }
}

void UiLayer::align() {
    // The layers are made at different times, the tips with the public skins and the fixed layer
    // in startLoad, so each pointer is checked.
    if (mainLogin) mainLogin->align();
    if (fixedLayer) fixedLayer->align();
    if (activeLayer) activeLayer->align();
    if (tipsLayer) tipsLayer->align();
    if (fight2D) fight2D->align();
    if (popupLayer) popupLayer->align();
}
