/*
 * Shows the entries of DeadInfo in a tile list and opens the screen behind the one that is tapped.
 * showDeadInfo() asks for a popup only if there is an entry, and show() reads the entries again to
 * fill the list. PopupCover handles attaching, hiding and aligning, while onSkin() supplies it
 * with the skin and touch handler once loaded.
 */
#include "game/view/ui/popup/dead/DeadFrame.h"

#include <charconv>

#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "game/Config.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/ScreenRoute.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "game/view/ui/popup/dead/DeadFrameTile.h"
#include "game/view/ui/popup/dead/DeadInfo.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace {

rt::Value listValue() {
    rt::Value list = rt::Value::array();
    for (const auto& [id, text] : DeadInfo::getData()) list.push(rt::Value::array({id, text}));
    return list;
}

}  // namespace

std::string DeadFrame::skinUrl() {
    return Config::ASSET_UI_URL + "dead.skn";
}

bool DeadFrame::showDeadInfo() {
    if (DeadInfo::getData().empty()) return false;
    PopupLayer::show(FrameClass::of<DeadFrame>());
    return true;
}

DeadFrame::DeadFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : cover_(parent) {
    skinLoad_ = std::make_unique<PopupSkinLoad>(skinUrl(), std::string(SKIN_CLASS),
                                                [this](auto loaded) { onSkin(loaded); });
}

DeadFrame::~DeadFrame() {
    // Dropped before the other members, because its callback uses this object.
    skinLoad_.reset();
}

void DeadFrame::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    if (!loaded) return;
    skin_ = std::move(loaded);
    list_ = std::make_shared<TouchList>();
    list_->setup(skin_, TouchList::tileClass<DeadFrameTile>(), "tile_");
    auto touch = std::make_shared<Touch>(skin_);
    touch->addEventListener(Touch::CLICK, rt::listener(this, &DeadFrame::onClick));
    cover_.attach(skin_, touch);
    // Carries out a show() that was asked for before the skin arrived, when there was no list to
    // fill.
    if (cover_.showing()) show();
}

void DeadFrame::show() {
    // The list is null until onSkin() has run, so it may be touched only when the cover reports
    // success.
    if (cover_.show()) list_->update(listValue(), 0);
}

void DeadFrame::hide() {
    cover_.hide();
}

void DeadFrame::align() {
    cover_.align();
}

void DeadFrame::onClick(const rt::Value& target) {
    // Climbs from the touched object until it meets the close button, a row's button or the skin.
    // Reaching the skin means that the tap hit neither.
    const rt::DisplayObject* at = target.native<rt::DisplayObject>().get();
    for (; at && at != skin_.get(); at = at->parent()) {
        if (at->name() == "closeBtn") {
            PopupLayer::hide(FrameClass::of<DeadFrame>());
            return;
        }
        if (at->name() == "btn") break;
    }
    if (!at || at == skin_.get() || !at->parent()) return;
    // The row's number is in its name, "tile_" + n.
    const std::string& tile = at->parent()->name();
    // Stays -1 when no number follows the prefix: "tile_2" gives 2, while "tile_x" is ignored.
    int n = -1;
    if (tile.rfind("tile_", 0) == 0) std::from_chars(tile.data() + 5, tile.data() + tile.size(), n);
    if (n < 0) return;
    // The entry is fetched before the popup is hidden, so the advice id no longer depends on the
    // list.
    const rt::Value entry = list_->getData(n);
    if (!entry.isArray()) return;
    PopupLayer::hide(FrameClass::of<DeadFrame>());
    openAdvice(entry[0].toInt());
}

void DeadFrame::openAdvice(int id) {
    ScreenRoute::open(ScreenRoute::ofDeadAdvice(id));
}
