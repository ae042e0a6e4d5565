#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/Sprite.h"

// The host of the popups: windows that float over whatever is shown, several
// at a time, outside the layer stack. Shown and hidden by class:
//
//     auto help = std::dynamic_pointer_cast<HelpFrame>(PopupLayer::show(FrameClass::of<HelpFrame>()));
//     PopupLayer::hide(FrameClass::of<HelpFrame>());
//
// A popup that closes itself (its close button, the end of its own cycle)
// does so through the host too, PopupLayer::hide(*this), so that the host's
// mark goes with it.
//
// Each class gets one instance, made on its first show with the host as
// parent and kept for the process. Showing a popup puts the host directly
// below the tips layer of the UI root: above every layer's content and the
// frames, beneath tooltips and dialogs. Made once by the UI root's
// startLoad, which sets instance; before that, show makes nothing.
class PopupLayer : public rt::Sprite {
public:
    static inline std::shared_ptr<PopupLayer> instance;

    PopupLayer() { setName("popupLayer"); }

    static std::shared_ptr<IChildFrame> show(const std::shared_ptr<FrameClass>& cls);
    static void hide(const std::shared_ptr<FrameClass>& cls);
    // The popup closing itself: unmarked if the host holds it, and hidden
    // either way (a popup no host made hides all the same).
    static void hide(IChildFrame& popup);
    static void hideAll();
    static bool isShowing(const std::shared_ptr<FrameClass>& cls);

    void align();
    // While the big loading screen is up the popups are invisible; their
    // marks stay.
    void pause() { setVisible(false); }
    void start() { setVisible(true); }

    // Forgets instance; for tests.
    static void reset() { instance.reset(); }

private:
    struct Entry {
        std::shared_ptr<FrameClass> cls;
        std::shared_ptr<IChildFrame> popup;
        bool showing = false;
    };
    Entry* find(const std::shared_ptr<FrameClass>& cls);
    Entry* find(const IChildFrame& popup);
    void putBelowTips();

    std::vector<Entry> registry_;
};
