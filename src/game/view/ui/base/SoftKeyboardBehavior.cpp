/*
 * Moves a form up on the keyboard's activate event and back on its deactivate event. start() and
 * stop() add and remove both listeners as a pair, with listening_ keeping repeated calls harmless.
 * The form's resting y is recorded at the first lift after start().
 */
#include "game/view/ui/base/SoftKeyboardBehavior.h"

#include "runtime/display/DisplayObject.h"
#include "runtime/display/SoftKeyboardEvent.h"
#include "runtime/display/Stage.h"

SoftKeyboardBehavior::~SoftKeyboardBehavior() {
    stop();
}

void SoftKeyboardBehavior::setup(std::shared_ptr<rt::DisplayObject> formSkin, double offset) {
    // Must come before skin changes, since the listeners sit on the old skin.
    stop();
    skin = std::move(formSkin);
    maxOffset = offset;
}

void SoftKeyboardBehavior::start() {
    isOne = false;
    if (!skin || listening_) return;
    listening_ = true;
    skin->addEventListener(rt::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE,
                           rt::eventListener(this, &SoftKeyboardBehavior::onShown));
    skin->addEventListener(rt::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE,
                           rt::eventListener(this, &SoftKeyboardBehavior::onHidden));
}

void SoftKeyboardBehavior::stop() {
    if (!skin || !listening_) return;
    listening_ = false;
    skin->removeEventListener(rt::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE,
                              rt::eventListener(this, &SoftKeyboardBehavior::onShown));
    skin->removeEventListener(rt::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE,
                              rt::eventListener(this, &SoftKeyboardBehavior::onHidden));
}

void SoftKeyboardBehavior::onShown(rt::Event& /*event*/) {
    if (!isOne) {
        oldY = skin->y();
        isOne = true;
    }
    const rt::Stage* stage = skin->stage();
    const double height = stage ? stage->softKeyboardRect().height : 0;
    double y = skin->y() - height;
    // Smaller y is higher, so maxOffset is the topmost position. From y 0 with a keyboard 300 high
    // and maxOffset -120, the form goes to -120, not -300.
    if (y < maxOffset) y = maxOffset;
    skin->setY(y);
}

void SoftKeyboardBehavior::onHidden(rt::Event& /*event*/) {
    skin->setY(oldY);
}
