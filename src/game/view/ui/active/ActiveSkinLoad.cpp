#include "game/view/ui/active/ActiveSkinLoad.h"

#include "engine/event/EventManager.h"
#include "game/view/ui/active/ActiveLayer.h"

ActiveSkinLoad::ActiveSkinLoad(std::string url, std::string skinClass, Take take) {
    load_ = std::make_unique<PopupSkinLoad>(std::move(url), std::move(skinClass),
                                            [take = std::move(take)](auto skin) { onSkin(take, skin); });
}

// Static and handed the take by reference from the load's own callback: the
// frame may drop this load from inside take, so nothing here reads a member.
void ActiveSkinLoad::onSkin(const Take& take, const std::shared_ptr<rt::DisplayObjectContainer>& skin) {
    if (skin && take(skin)) return;
    EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
}
