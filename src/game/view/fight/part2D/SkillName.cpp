/*
 * Shows a skill's name picture in a badge that grows to full size and stays until hidden. show()
 * places the badge and starts an enterFrame listener; onEnterFrame() raises the scale and takes
 * the listener off at full size, while hide() and the destructor take it off at any stage.
 */
#include "game/view/fight/part2D/SkillName.h"

#include "engine/event/EventManager.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"

SkillName::SkillName(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
    skin = rt::ClassRegistry::instance().create<rt::MovieClip>("asset.ui.SkillNameMc");
    picture_ = std::make_shared<rt::Bitmap>();
    if (skin) {
        skin->setMouseEnabled(false);
        skin->setMouseChildren(false);
        skin->addChild(picture_);
    }
}

SkillName::~SkillName() {
    EventManager::removeEventListener("enterFrame", rt::listener(this, &SkillName::onEnterFrame));
}

void SkillName::show(const std::shared_ptr<rt::BitmapData>& bitmap, double x, double y) {
    auto parent = parent_.lock();
    // The parent is held weakly, so a badge that outlives it shows nothing.
    if (!skin || !parent) return;
    picture_->setBitmapData(bitmap);
    if (bitmap) {
        // Centres the picture on the skin's origin, so it grows from its middle: 120 by 40 is
        // placed at -60, -20.
        picture_->setX(-bitmap->width() / 2.0);
        picture_->setY(-bitmap->height() / 2.0);
    }
    skin->setX(x);
    skin->setY(y);
    skin->setScaleX(0);
    skin->setScaleY(0);
    skin->gotoAndPlay(1);
    parent->addChild(skin);
    grown_ = 0;
    EventManager::addEventListener("enterFrame", rt::listener(this, &SkillName::onEnterFrame));
}

void SkillName::onEnterFrame(const rt::Value&) {
    ++grown_;
    // With GROW_FRAMES at 5 the scale runs 0.2, 0.4, 0.6, 0.8, 1.0.
    const double scale = grown_ >= GROW_FRAMES ? 1.0 : double(grown_) / GROW_FRAMES;
    skin->setScaleX(scale);
    skin->setScaleY(scale);
    if (grown_ >= GROW_FRAMES)
        EventManager::removeEventListener("enterFrame", rt::listener(this, &SkillName::onEnterFrame));
}

void SkillName::hide() {
    EventManager::removeEventListener("enterFrame", rt::listener(this, &SkillName::onEnterFrame));
    if (!skin) return;
    skin->stop();
    if (skin->parent()) skin->parent()->removeChild(skin.get());
}
