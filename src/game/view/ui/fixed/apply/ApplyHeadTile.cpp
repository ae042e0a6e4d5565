/*
 * Shows one FriendRoleVO in a reusable list tile. setup() looks up the clip's parts once, update()
 * fills them and puts the tile on display, and clear() takes it off while keeping the parts for
 * the next update.
 */
#include "game/view/ui/fixed/apply/ApplyHeadTile.h"

#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/FriendRoleVO.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

void ApplyHeadTile::setup(const std::shared_ptr<rt::DisplayObject>& clip,
                          const std::shared_ptr<rt::DisplayObjectContainer>& parentSkin) {
    BaseUiTile::setup(clip, parentSkin);
    auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(clip);
    if (!container) return;
    // The window tells heads apart by the name of the tapped object, so the tap must land on the
    // tile and not on a text or clip inside it.
    container->setMouseChildren(false);
    nameTxt = container->getChild<rt::TextField>("nameTxt");
    roleMc = container->getChild<rt::MovieClip>("roleMc");
    vipMc = container->getChild<rt::MovieClip>("vipMc");
}

void ApplyHeadTile::update(const rt::Value& item) {
    item_ = item;
    auto vo = item.native<FriendRoleVO>();
    const auto role = vo ? vo->baseRole : nullptr;
    if (nameTxt) {
        // A name is plain text, whatever it holds.
        nameTxt->setText(role ? role->name : std::string());
        UiConfig::setTextFont(*nameTxt);
    }
    if (vipMc) {
        vipMc->setVisible(role && role->vip > 0);
        if (role && role->vip > 0) vipMc->gotoAndStop(role->vip);
    }
    // A style of 0 or below is not used as a frame number; the clip then stays at its present
    // frame.
    if (roleMc && role && role->styleId > 0) roleMc->gotoAndStop(role->styleId);
    // Puts back a tile that clear() took off, and leaves one already on display where it is.
    if (parent && skin && !skin->parent()) parent->addChild(skin);
}

void ApplyHeadTile::clear() {
    item_ = rt::Value::null();
    if (skin && skin->parent()) skin->parent()->removeChild(skin.get());
}
