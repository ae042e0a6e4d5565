/*
 * Lays out a row of buttons by which functions are open. Each call looks a button up on the skin
 * or among those taken off earlier, moves it between the two as its function is open or closed,
 * and then places the open ones from startX on.
 */
#include "game/view/ui/UiUtil.h"

#include "game/data/player/funOpenData/FunOpenData.h"
#include "runtime/display/DisplayObjectContainer.h"

void UiUtil::funOpenUpdateForHide(double startX, double gap, const ButtonList& btnList,
                                  const std::shared_ptr<rt::DisplayObjectContainer>& skin) {
    if (!skin) return;
    Taken& taken = takenOf(skin);
    std::map<int, std::shared_ptr<rt::DisplayObject>> slots;
    for (const auto& [id, entry] : btnList) {
        const auto& [name, slot] = entry;
        auto button = findButton(taken, *skin, name);
        if (!button) continue;
        if (FunOpenData::isOpen(id)) {
            slots[slot] = button;
            if (button->parent() != skin.get()) skin->addChild(button);
            taken.buttons.erase(name);
        } else if (button->parent() == skin.get()) {
            skin->removeChild(button.get());
            // This reference keeps the button alive off the skin and lets findButton return it on
            // a later call.
            taken.buttons[name] = button;
        }
    }
    // The map walks the filled slots in order, skipping the empty ones.
    double x = startX;
    // With startX 10, gap 15 and open buttons 40 and 60 wide in slots 0 and 2, they land at 10 and
    // 65; slot 1 takes no room.
    for (const auto& [slot, button] : slots) {
        button->setX(x);
        x += button->width() + gap;
    }
}

std::shared_ptr<rt::DisplayObject> UiUtil::findButton(Taken& taken, rt::DisplayObjectContainer& skin,
                                                      const std::string& name) {
    if (auto onSkin = skin.getChildByName(name)) return onSkin;
    auto found = taken.buttons.find(name);
    return found == taken.buttons.end() ? nullptr : found->second;
}

UiUtil::Taken& UiUtil::takenOf(const std::shared_ptr<rt::DisplayObjectContainer>& skin) {
    // Skins that are gone take their buttons with them; a new skin at a
    // freed address must not find the old one's.
    for (auto it = taken_.begin(); it != taken_.end();) {
        it = it->second.skin.expired() ? taken_.erase(it) : std::next(it);
    }
    Taken& taken = taken_[skin.get()];
    taken.skin = skin;
    return taken;
}
