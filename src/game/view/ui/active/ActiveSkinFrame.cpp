#include "game/view/ui/active/ActiveSkinFrame.h"

#include <utility>

#include "engine/event/EventManager.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/ActiveSkinLoad.h"
#include "runtime/display/DisplayObjectContainer.h"

ActiveSkinFrame::ActiveSkinFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent, std::string url,
                                 std::string_view skinClass)
    : parent_(parent), url_(std::move(url)), skinClass_(skinClass) {}

ActiveSkinFrame::~ActiveSkinFrame() = default;

void ActiveSkinFrame::load() {
    skinLoad_ = ActiveSkinLoad::start(url_, skinClass_, [this](auto loaded) { onSkin(std::move(loaded)); });
}

void ActiveSkinFrame::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    skinLoad_.reset();
    skin_ = std::move(loaded);
    build();
    align();
    if (showing_) show();
}

void ActiveSkinFrame::dropSkin() {
    skin_.reset();
    showing_ = false;
    EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
}

void ActiveSkinFrame::show() {
    showing_ = true;
    if (!skin_) {
        if (!skinLoad_) load();
        return;
    }
    if (auto host = parent_.lock()) opened(*host);
}

void ActiveSkinFrame::hide() {
    showing_ = false;
    forget();
    if (!skin_) {
        skinLoad_.reset();
        return;
    }
    closed();
}
