/*
 * Plays a skill's name picture inside a banner clip that is built once and reused. show measures
 * and places the picture, then starts the growth and the clip together; hide takes the banner off.
 * The parent is held weakly, so show does nothing once it is gone.
 */
#include "game/view/fight/overlay/SkillName.h"

#include <cmath>

#include "engine/system/StageManager.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"

SkillName::SkillName(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
    skin = rt::ClassRegistry::instance().create<rt::MovieClip>(ROLE_SKILL_NAME);
    image = std::make_shared<rt::Bitmap>();
    image->setSmoothing(true);
    if (skin) {
        skin->setMouseEnabled(false);
        skin->setMouseChildren(false);
        skin->addChild(image);
    }
    const int rate = StageManager::frameRate > 0 ? StageManager::frameRate : 30;
    // At 30 frames a second this is 166.67 ms, cut to 166.
    growTime = static_cast<int>(std::trunc(1000.0 / rate * GROW_FRAME_TIMES));
}

// The picture grows from its top-left corner, which is placed so that the
// picture's centre lands on the banner's origin at full size.
void SkillName::show(const std::shared_ptr<rt::BitmapData>& bitmap, int x, int y) {
    auto parent = parent_.lock();
    if (!skin || !parent) return;
    image->setBitmapData(bitmap);
    // Full size is set before measuring, because an earlier show may have left the picture scaled
    // down, which would shrink its width and height. A 200 by 60 picture then goes to (-100, -30).
    image->setScaleX(1);
    image->setScaleY(1);
    image->setX(-(static_cast<int>(image->width()) >> 1));
    image->setY(-(static_cast<int>(image->height()) >> 1));
    image->setScaleX(0);
    image->setScaleY(0);
    image->setSmoothing(true);
    QvTween::to(image, growTime, {{"scaleX", 1}, {"scaleY", 1}});
    skin->gotoAndPlay(1);
    skin->setX(x);
    skin->setY(y);
    parent->addChild(skin);
}

void SkillName::hide() {
    if (!skin) return;
    // The growth is not stopped here; the next show sets the scale back to 0 anyway.
    skin->stop();
    if (auto* parent = skin->parent()) parent->removeChild(skin.get());
}
