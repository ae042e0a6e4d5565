/*
 * Makes clips through the class registry and detaches them, stopping a clip before the check of
 * its parent, so one already off the display is stopped too.
 */
#include "game/view/ui/base/RoleClip.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/skin/ClassRegistry.h"

std::shared_ptr<rt::MovieClip> RoleClip::make(std::string_view className) {
    return rt::ClassRegistry::instance().create<rt::MovieClip>(className);
}

void RoleClip::remove(const std::shared_ptr<rt::MovieClip>& clip) {
    if (!clip) return;
    clip->stop();
    if (rt::DisplayObjectContainer* holder = clip->parent()) holder->removeChild(clip.get());
}
