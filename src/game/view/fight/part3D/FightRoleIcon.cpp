#include "game/view/fight/part3D/FightRoleIcon.h"

#include "engine/event/EventManager.h"
#include "game/Config.h"

FightRoleIcon::FightRoleIcon() {
    EventManager::addEventListener("enterFrame", rt::listener(this, &FightRoleIcon::onEnterFrame));
}

FightRoleIcon::~FightRoleIcon() {
    EventManager::removeEventListener("enterFrame", rt::listener(this, &FightRoleIcon::onEnterFrame));
}

// Ids are integers, so the folders stay inside the role folder.
void FightRoleIcon::setInfo(int styleId, int weaponStyle) {
    folder_ = Config::ASSET_URL + "role/" + std::to_string(styleId) + "/";
    weaponFolder_.clear();
    if (weaponStyle != 0) weaponFolder_ = folder_ + "avatar/" + std::to_string(weaponStyle) + "/";
    if (weaponFolder_.empty()) {
        if (weapon_) removeChild(weapon_.get());
        return;
    }
    if (!weapon_) weapon_ = std::make_shared<Sprite3D>();
    if (!weapon_->parent()) addChild(weapon_);
}

void FightRoleIcon::setUrl(const std::string& name) {
    setupUrl(folder_ + name);
    setIsPlaying(true);
    if (weapon_ && weapon_->parent()) weapon_->setupUrl(weaponFolder_ + name);
}

void FightRoleIcon::onEnterFrame(const rt::Value&) {
    if (weapon_ && weapon_->parent() && weapon_->getTextureData()) weapon_->setCurrentFrame(currentFrame());
}

void FightRoleIcon::dispose() {
    EventManager::removeEventListener("enterFrame", rt::listener(this, &FightRoleIcon::onEnterFrame));
    if (weapon_) weapon_->dispose();
    Sprite3D::dispose();
}
