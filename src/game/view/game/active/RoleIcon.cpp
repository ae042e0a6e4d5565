/*
 * Shows a body sprite with an optional weapon sprite, both loaded by the same action name from
 * folders built out of the style and weapon numbers. setInfo must come first, as setupXml and
 * setWeapon do nothing until then. Loaded textures stay in a pool by URL, so an earlier action can
 * be shown again from there.
 */
#include "game/view/game/active/RoleIcon.h"

#include "engine/gpu/texture/TextureData.h"
#include "game/Config.h"

RoleIcon::RoleIcon()
    : avatarIcon_(std::make_shared<Sprite3D>()), onSetupEnd_(rt::listener(this, &RoleIcon::onSetupEnd)) {
    mouseEnabled = true;
    setIsPlaying(true);
    avatarIcon_->setIsPlaying(true);
    addEventListener(SETUP_END, onSetupEnd_);
    avatarIcon_->addEventListener(SETUP_END, onSetupEnd_);
}

RoleIcon::~RoleIcon() {
    clearPool();
}

void RoleIcon::setInfo(int32_t style, int32_t weapon) {
    isSetInfo = true;
    xmlName_.reset();
    if (styleId != 0 && style != styleId) clearPool();
    styleId = style;
    weaponStyle = weapon;
    // Only the parsed integers make the folder names, so the paths stay
    // under role/.
    roleUrl = Config::ASSET_URL + "role/" + std::to_string(style) + "/";
    // Style 12 with weapon 3 gives role/12/ and role/12/avatar/3/ under the asset root. Weapon 0
    // leaves the old avatarUrl, which is not read while weaponStyle is 0.
    if (weapon != 0) avatarUrl = roleUrl + "avatar/" + std::to_string(weapon) + "/";
}

void RoleIcon::setupXml(const std::string& name) {
    if (!isSetInfo || xmlName_ == name) return;
    xmlName_ = name;
    showFromPool(*this, roleUrl + name);
    if (weaponStyle != 0) {
        showWeapon();
    } else {
        hideWeapon();
    }
}

void RoleIcon::setWeapon(int32_t weapon) {
    if (!isSetInfo || weapon == weaponStyle) return;
    weaponStyle = weapon;
    if (weapon == 0) {
        hideWeapon();
        return;
    }
    avatarUrl = roleUrl + "avatar/" + std::to_string(weapon) + "/";
    // Without a name showWeapon would read an empty optional; the first setupXml shows the stored
    // weapon instead.
    if (xmlName_) showWeapon();
}

void RoleIcon::showWeapon() {
    showFromPool(*avatarIcon_, avatarUrl + *xmlName_);
    if (avatarIcon_->parent() != this) addChild(avatarIcon_);
}

void RoleIcon::hideWeapon() {
    if (avatarIcon_->parent() == this) removeChild(avatarIcon_.get());
}

void RoleIcon::showFromPool(Sprite3D& sprite, const std::string& url) {
    auto found = pool_.find(url);
    if (found != pool_.end()) {
        sprite.setup(found->second, false);
        return;
    }
    sprite.setupUrl(url);
}

void RoleIcon::onSetupEnd(const rt::Value& node) {
    auto* sprite = node.native<Sprite3D>().get();
    if (!sprite || !sprite->getTextureData()) return;
    const auto& data = sprite->getTextureData();
    // useStart runs only on first insertion, so it pairs with the single useEnd in clearPool even
    // if the same texture reports again.
    if (pool_.emplace(data->fullUrl(), data).second) data->useStart();
}

void RoleIcon::addUv(const StageValue& parentState) {
    // The weapon follows the body's frame so the overlay moves with it.
    if (textureData && weaponStyle != 0 && avatarIcon_->parent() == this) {
        avatarIcon_->setCurrentFrame(currentFrame());
    }
    Sprite3D::addUv(parentState);
}

void RoleIcon::clearPool() {
    for (auto& [url, data] : pool_) data->useEnd();
    pool_.clear();
}

void RoleIcon::dispose() {
    clearPool();
    // hideWeapon may have detached this sprite, so it is disposed directly.
    avatarIcon_->dispose();
    Sprite3D::dispose();
}
