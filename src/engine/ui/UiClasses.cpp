/*
 * Maps the base names written in skins to factories that build the matching C++ objects, with the
 * process-wide overload passing its registry to the other.
 */
#include "engine/ui/UiClasses.h"

#include <memory>

#include "engine/ui/AutoTouchBtn.h"
#include "engine/ui/NoMouseSprite.h"
#include "engine/ui/TouchBtn.h"
#include "runtime/skin/ClassRegistry.h"

void UiClasses::registerAll() {
    registerAll(rt::ClassRegistry::instance());
}

// The strings must match the skins' base names exactly. The two buttons take over the timeline
// they are given.
void UiClasses::registerAll(rt::ClassRegistry& registry) {
    registry.registerBase("TouchBtn", [](std::shared_ptr<const rt::Timeline> timeline) {
        return std::make_shared<TouchBtn>(std::move(timeline));
    });
    registry.registerBase("AutoTouchBtn", [](std::shared_ptr<const rt::Timeline> timeline) {
        return std::make_shared<AutoTouchBtn>(std::move(timeline));
    });
    // A sprite base ignores the frames: the registry adds frame 1's parts.
    registry.registerBase("NoMouseSprite", [](std::shared_ptr<const rt::Timeline>) {
        return std::make_shared<NoMouseSprite>();
    });
}
