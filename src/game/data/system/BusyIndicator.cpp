/*
 * Turns each call into one hub event and keeps no state; the alpha and the text travel as
 * payloads.
 */
#include "game/data/system/BusyIndicator.h"

#include "runtime/value/Value.h"

#include "engine/event/EventManager.h"

void BusyIndicator::show(double alpha) {
    EventManager::dispatchEvent(SHOW, alpha);
}

void BusyIndicator::hide() {
    EventManager::dispatchEvent(HIDE, true);
}

void BusyIndicator::setTxt(std::string_view text) {
    EventManager::dispatchEvent(TEXT, rt::Value(text));
}
