/*
 * Fills the partner list from ChatData and handles the choice of a partner. A tap finds its tile
 * through the index in the object's name and goes through chooseRoleFromSocial, which stores the
 * uid, moves the highlight and announces the change. The popup then opens beside the tile if the
 * partner's role is known.
 */
#include "game/view/ui/active/chat/AloneRoleFrame.h"

#include "engine/event/EventManager.h"
#include "engine/ui/list/TileIndex.h"
#include "engine/ui/list/TouchList.h"
#include "game/data/player/ChatData.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/active/chat/AloneRoleFrameTile.h"
#include "game/view/ui/active/chat/SocialFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

AloneRoleFrame::AloneRoleFrame(std::shared_ptr<rt::DisplayObjectContainer> parent)
    : ChatRoleListFrame(std::move(parent), {.skin = SKIN,
                                            .tileClass = TouchList::tileClass<AloneRoleFrameTile>(),
                                            .removeOption = true,
                                            .followed = chat::SocialFrame::REMOVE_ROLE}) {}

void AloneRoleFrame::draw() {
    if (!list()) return;
    rt::Value partners = rt::Value::array();
    for (const auto& partner : ChatData::aloneRoleVector)
        if (partner) partners.push(rt::Value(partner));
    list()->update(partners);
}

void AloneRoleFrame::onFollowed(const rt::Value&) {
    draw();
    EventManager::dispatchEvent(SHOW_ROLE_INFO, rt::Value::null());
}

void AloneRoleFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object || !list()) return;
    const int index = tileIndex(object->name());
    if (index < 0 || index >= static_cast<int>(list()->tileList.size())) return;
    auto tile = std::dynamic_pointer_cast<AloneRoleFrameTile>(list()->tileList[static_cast<size_t>(index)]);
    if (!tile || !tile->partner()) return;
    tile->stopShake();
    // A copy of the pointer, so the partner outlives any change to the tile during the event sent
    // below.
    const auto partner = tile->partner();
    chooseRoleFromSocial(tile, partner->uid);
    const auto& socialFrame = this->socialFrame();
    if (!partner->baseRole || !socialFrame || !socialFrame->skin()) return;
    const rt::Point at = tile->skin->localToGlobal({0, 0});
    const double scale = ViewManager::ALL_LAYER ? ViewManager::ALL_LAYER->scaleX() : 1;
    // Stage coordinates are divided by the layer's scale: x 600 at scale 2 with a popup 100 wide
    // gives 200. A scale of 0 counts as 1.
    socialFrame->show(partner->baseRole, at.x / (scale ? scale : 1) - socialFrame->skin()->width(),
                      at.y / (scale ? scale : 1));
}

void AloneRoleFrame::chooseRoleFromSocial(const std::shared_ptr<AloneRoleFrameTile>& tile, int uid) {
    // Set before the event, because the private page reads it while handling that event.
    ChatData::aloneSelectUid = uid;
    // Unselecting comes first, so choosing the same tile again leaves it highlighted.
    if (auto previous = selected_.lock()) previous->unSelect();
    if (tile) tile->select();
    selected_ = tile;
    EventManager::dispatchEvent(SHOW_ROLE_INFO, rt::Value::null());
    ChatData::setLook(uid, 1);
}
