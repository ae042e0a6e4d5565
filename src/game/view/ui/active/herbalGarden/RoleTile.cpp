#include "game/view/ui/active/herbalGarden/RoleTile.h"

#include <string>

#include "game/data/player/FriendData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/FriendRoleVO.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

void RoleTile::setup(const std::shared_ptr<rt::DisplayObject>& skin,
                     const std::shared_ptr<rt::DisplayObjectContainer>& parent) {
    BaseUiTile::setup(skin, parent);
    tile_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    if (tile_) tile_->setMouseChildren(false);
}

void RoleTile::update(const rt::Value& entry) {
    if (!tile_ || !entry.isArray() || entry.size() < 2) return clear();
    uid_ = entry[0].toInt();
    const int state = entry[1].toInt();
    const auto found = FriendData::dataUidKey.find(uid_);
    // Either pointer may be null: then the level reads 0, the name is the uid in digits and the
    // portrait stays on frame 1.
    const FriendRoleVO* friendVO = found != FriendData::dataUidKey.end() ? found->second.get() : nullptr;
    const BaseRoleVO* role = friendVO ? friendVO->baseRole.get() : nullptr;
    if (auto intimate = tile_->getChild<rt::DisplayObjectContainer>("intimateMc"))
        if (auto lv = intimate->getChild<rt::TextField>("lvTxt")) {
            lv->setText(std::to_string(friendVO ? friendVO->intimacyLv : 0));
            UiConfig::setTextFont(*lv);
        }
    if (auto name = tile_->getChild<rt::TextField>("nameTxt")) {
        name->setText(role ? role->name : std::to_string(uid_));
        UiConfig::setTextFont(*name);
    }
    if (auto avatar = tile_->getChild<rt::MovieClip>("avatarMc"))
        avatar->gotoAndStop(role ? role->styleId : 1);
    // A reused tile may still carry the mark of its former friend, so it is set anew at each
    // update.
    if (auto mark = tile_->getChild<rt::DisplayObject>("selectedMc")) mark->setVisible(uid_ == selectUid);
    if (auto icon = tile_->getChild<rt::MovieClip>("iconMc")) {
        // States 1 to 3 are also the icon's frame numbers; for 0 or 4 the icon is hidden and its
        // frame left alone.
        icon->setVisible(state >= 1 && state <= 3);
        if (state >= 1 && state <= 3) icon->gotoAndStop(state);
    }
    tile_->setVisible(true);
}

void RoleTile::clear() {
    // With uid 0, data() returns 0, which the list's tap handler takes as an empty tile.
    uid_ = 0;
    if (tile_) tile_->setVisible(false);
}

void RoleTile::selected() {
    selectUid = uid_;
    if (auto mark = tile_ ? tile_->getChild<rt::DisplayObject>("selectedMc") : nullptr)
        mark->setVisible(true);
}

void RoleTile::unSelected() {
    // Clears the shared uid whichever tile is called, so call it before selecting another tile.
    selectUid = 0;
    if (auto mark = tile_ ? tile_->getChild<rt::DisplayObject>("selectedMc") : nullptr)
        mark->setVisible(false);
}
