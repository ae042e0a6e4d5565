#include "game/view/ui/tips/TipsLayer.h"

#include "engine/ui/drag/DragIcon.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/tips/CasualTxt.h"
#include "game/view/ui/tips/DragManager.h"
#include "game/view/ui/tips/TipsManager.h"

std::shared_ptr<TipsLayer> TipsLayer::create() {
    auto layer = std::make_shared<TipsLayer>();
    CasualTxt::init(layer);
    TipsManager::init(layer);
    DragManager::init(layer);
    // The drag icon divides stage positions by the scale the UI is laid out at.
    const auto& root = ViewManager::ALL_LAYER;
    DragIcon::init(layer, root->scaleX(), root->scaleY());
    // From now on the big loading screen shows on this layer. Start-up made
    // it (on the top container) before any view, and waited for it: this
    // only moves it here.
    if (BigProgress::initOver) BigProgress::init(layer);
    return layer;
}

void TipsLayer::align() {
    TipsManager::align();
}
