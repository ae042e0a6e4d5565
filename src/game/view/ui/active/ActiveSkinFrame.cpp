/*
 * Joins a frame's show and hide requests with a skin that arrives later. showing_ records whether
 * the frame is wanted, and skin_ whether there is anything to show; show and onSkin both lead to
 * open, so opened runs once the two have come together, in either order.
 */
#include "game/view/ui/active/ActiveSkinFrame.h"

#include <utility>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/ActiveSkinLoad.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

template <class Skin>
ActiveSkinFrameOf<Skin>::ActiveSkinFrameOf(const std::shared_ptr<rt::DisplayObjectContainer>& parent,
                                           std::string url, std::string_view skinClass)
    : parent_(parent), url_(std::move(url)), skinClass_(skinClass) {}

// Defined here, where ActiveSkinLoad is a complete type, which the unique_ptr needs to delete it.
template <class Skin>
ActiveSkinFrameOf<Skin>::~ActiveSkinFrameOf() = default;

template <class Skin>
void ActiveSkinFrameOf<Skin>::load() {
    skinLoad_ =
        ActiveSkinLoad::start<Skin>(url_, skinClass_, [this](auto loaded) { onSkin(std::move(loaded)); });
}

template <class Skin>
void ActiveSkinFrameOf<Skin>::onSkin(std::shared_ptr<Skin> loaded) {
    skinLoad_.reset();
    skin_ = std::move(loaded);
    build();
    align();
    if (showing_) open();
}

// The fields are reset before CLOSE goes out, so a hide that it sets off finds no skin and skips
// closed. Back in onSkin after build, centre passes over the null skin and showing_ keeps open
// from running.
template <class Skin>
void ActiveSkinFrameOf<Skin>::dropSkin() {
    skin_.reset();
    showing_ = false;
    EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
}

template <class Skin>
void ActiveSkinFrameOf<Skin>::show() {
    showing_ = true;
    wanted();
    if (!skin_) {
        if (!skinLoad_) load();
        return;
    }
    open();
}

template <class Skin>
void ActiveSkinFrameOf<Skin>::open() {
    if (auto host = parent_.lock()) opened(*host);
}

template <class Skin>
void ActiveSkinFrameOf<Skin>::hide() {
    showing_ = false;
    forget();
    if (!skin_) {
        skinLoad_.reset();
        return;
    }
    closed();
}

template <class Skin>
void ActiveSkinFrameOf<Skin>::align() {
    centre(skin_);
}

template <class Skin>
void ActiveSkinFrameOf<Skin>::centre(const std::shared_ptr<rt::DisplayObject>& part) {
    if (!part) return;
    part->setX(StageManager::width >> 1);
    part->setY(StageManager::height >> 1);
}

// The member bodies are defined in this source file, so a frame over another kind of skin needs
// its own instantiation here.
template class ActiveSkinFrameOf<rt::DisplayObjectContainer>;
template class ActiveSkinFrameOf<rt::MovieClip>;
