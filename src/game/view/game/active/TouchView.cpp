/*
 * Scales the three colour channels down while pressed and restores them.
 */
#include "game/view/game/active/TouchView.h"

void TouchView::onDown() {
    red = green = blue = PRESSED;
}

void TouchView::onUp() {
    red = green = blue = 1;
}
