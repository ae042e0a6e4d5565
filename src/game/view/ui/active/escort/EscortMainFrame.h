#pragma once

#include "runtime/value/Value.h"

// The way into the guild escort run: every entry point (the escort hall, the
// link targets) calls openEscort, and the server's answer decides the window.
// A mission list opens the mission window (EscortFrame); the board of a run
// in progress followed by its route progress opens the run window
// (EscortingFrame). The run window leaves through escortOver and closeFrame.
//
//     EscortMainFrame::openEscort();
//
// It is no frame: routes name it by FrameClass::held<EscortMainFrame>() and
// ScreenRoute::open calls openEscort for it.
class EscortMainFrame {
public:
    static void openEscort();
    // The mission window with the model's list; called on every list.
    static void showEscortFrame();
    static void startEscort(const rt::Value& = {});
    static void continueEscort(const rt::Value& data);
    static void escortOver();
    static void closeFrame();
};
