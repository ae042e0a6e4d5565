#include "game/view/GameLayer.h"

#include "engine/system/QvConfig.h"
#include "engine/touch/Touch3d.h"

const std::shared_ptr<GameLayer>& GameLayer::getInstance() {
    if (!instance) {
        instance = std::make_shared<GameLayer>();
        // The recogniser holds the root by a shared_ptr, which the
        // constructor does not have yet.
        Touch3d::init(instance);
    }
    return instance;
}

void GameLayer::resetInstance() {
    if (instance) instance->startOrStopPresent(false);
    instance.reset();
}

GameLayer::GameLayer() {
    middleLayer = std::make_shared<Sprite3D>();
    middleLayer->mouseChildren = true;
    topLayer = std::make_shared<Sprite3D>();
    addChild(middleLayer);
    addChild(topLayer);
    needColsePresent = !QvConfig::isBigFrame();
}
