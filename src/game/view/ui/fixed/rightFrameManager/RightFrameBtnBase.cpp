/*
 * Makes a button's whole face one tap target and turns click() into the CLICK event.
 */
#include "game/view/ui/fixed/rightFrameManager/RightFrameBtnBase.h"

RightFrameBtnBase::RightFrameBtnBase(std::shared_ptr<rt::DisplayObjectContainer> face)
    : skin(std::move(face)) {
    if (skin) skin->setMouseChildren(false);
}

void RightFrameBtnBase::click() {
    dispatchEvent(CLICK, true);
}
