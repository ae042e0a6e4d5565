/*
 * Routes between the two escort windows with static functions alone, holding no state of its own.
 * openEscort registers two listeners and asks for the mission list; depending on what the server
 * sends, showEscortFrame, startEscort or continueEscort then opens the matching window.
 */
#include "game/view/ui/active/escort/EscortMainFrame.h"

#include "engine/event/EventManager.h"
#include "game/data/escort/EscortData.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/escort/EscortFrame.h"
#include "game/view/ui/active/escort/EscortingFrame.h"

// Listens before asking, so a quick answer is not missed.
void EscortMainFrame::openEscort() {
    // Both stay until they fire once; the hub keeps one registration each,
    // so opening again while they wait adds nothing.
    EventManager::addEventListener(EscortData::DATA_START_ESCORT,
                                   rt::listener(&EscortMainFrame::startEscort));
    EventManager::addEventListener(EscortData::DATA_ESCORT_ROUTE_FINISH_NUMBER,
                                   rt::listener(&EscortMainFrame::continueEscort));
    EscortData::getEscortMissionList();
}

void EscortMainFrame::showEscortFrame() {
    // The window is opened first, so that it is already listening when the list is announced.
    EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<EscortFrame>());
    EventManager::dispatchEvent(EscortData::DATA_UPDATE_ESCORT_LIST, true);
}

// Takes its registration off so that it fires once for each opening, then closes the mission
// window before the run window takes its place.
void EscortMainFrame::startEscort(const rt::Value&) {
    EventManager::removeEventListener(EscortData::DATA_START_ESCORT,
                                      rt::listener(&EscortMainFrame::startEscort));
    EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
    EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<EscortingFrame>());
}

void EscortMainFrame::continueEscort(const rt::Value& data) {
    EventManager::removeEventListener(EscortData::DATA_ESCORT_ROUTE_FINISH_NUMBER,
                                      rt::listener(&EscortMainFrame::continueEscort));
    // Stored before the window opens, because EscortingFrame::opened reads the route from here and
    // was not yet listening when the event came.
    EscortData::tempEsctingData = data;
    EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<EscortingFrame>());
}

void EscortMainFrame::escortOver() {
    EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
}

void EscortMainFrame::closeFrame() {
    EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
}
