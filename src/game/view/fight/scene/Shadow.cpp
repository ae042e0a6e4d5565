/*
 * Moves and stretches a shadow sprite to suit the body frame being shown. show requests the
 * picture once and registers follow for ENTER_FRAME, and clear ends that. follow looks up the
 * current frame in two tables, which readFrames rebuilds whenever the role icon has a different
 * body set.
 */
#include "game/view/fight/scene/Shadow.h"

#include <cmath>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/gpu/texture/TextureData.h"
#include "game/Config.h"
#include "game/view/fight/scene/FightRole.h"
#include "runtime/codec/XmlNode.h"
#include "runtime/display/Event.h"

Shadow::Shadow(FightRole& role) : role_(&role) {}

Shadow::~Shadow() {
    clear();
}

void Shadow::show() {
    if (!requested_) {
        requested_ = true;
        setupUrl(Config::ASSET_URL + std::string(URL));
    }
    visible = true;
    x = 0;
    y = 0;
    if (!following_) {
        following_ = true;
        EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Shadow::follow));
    }
    // Called at once so the shadow fits the current frame without waiting for the next
    // ENTER_FRAME.
    follow();
}

void Shadow::clear() {
    if (!following_) return;
    following_ = false;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Shadow::follow));
}

void Shadow::follow(const rt::Value&) {
    const auto& body = role_->roleIcon->getTextureData();
    if (!body) return;
    // If the remembered set has been freed, lock gives null, which differs from the body, so the
    // tables are read again.
    if (readFor_.lock() != body) readFrames(body);
    const size_t frame = size_t(std::max(0, role_->roleIcon->currentFrame()));
    if (frame >= shadowX_.size()) return;
    if (shadowX_[frame]) x = *shadowX_[frame];
    if (shadowScale_[frame]) scaleX = *shadowScale_[frame];
}

void Shadow::readFrames(const std::shared_ptr<TextureData>& body) {
    readFor_ = body;
    shadowX_.clear();
    shadowScale_.clear();
    for (const rt::XmlNode& sub : body->xml().children("SubTexture")) {
        std::optional<int> sx;
        std::optional<double> scale;
        if (!sub.attr("shadowX").empty()) {
            const double v = sub.attrNumber("shadowX");
            if (std::isfinite(v)) sx = int(std::trunc(v));
        }
        if (!sub.attr("shadow").empty()) {
            const double v = sub.attrNumber("shadow");
            if (std::isfinite(v)) scale = v / SHADOW_WIDTH;
        }
        // Both tables grow together, empty entries included, so an index is a frame number and
        // follow's one size check covers both.
        shadowX_.push_back(sx);
        shadowScale_.push_back(scale);
    }
}
