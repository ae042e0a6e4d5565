#include "game/view/ui/active/ActiveSkinLoad.h"

#include "engine/event/EventManager.h"
#include "game/view/ui/active/ActiveLayer.h"

ActiveSkinLoad::ActiveSkinLoad(std::string url, std::string skinClass, Take take) {
    load_ = std::make_unique<PopupSkinLoad>(std::move(url), std::move(skinClass),
                                            [take = std::move(take)](auto skin) { onSkin(take, skin); });
}

// Static, and the take is copied before it runs: the frame may drop this
// load from inside it, which destroys the callback that handed it here.
void ActiveSkinLoad::onSkin(const Take& handed, const std::shared_ptr<rt::DisplayObjectContainer>& skin) {
    const Take take = handed;
    if (skin && take(skin)) return;
    EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
}
