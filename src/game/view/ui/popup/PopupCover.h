#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/display/DisplayObjectContainer.h"

class Touch;

// A popup's skin centred on the stage over a backdrop that covers it, put
// on and taken off the popup layer together with the skin's touch. A popup
// is asked to show before its skin has loaded: the cover remembers that and
// the popup shows once it attaches the skin.
class PopupCover {
public:
    // alpha dims the stage behind the popup; 0 leaves it clear.
    explicit PopupCover(const std::shared_ptr<rt::DisplayObjectContainer>& parent, double alpha = 0);
    ~PopupCover();

    // Takes the loaded skin and the touch that serves it, and centres it.
    void attach(std::shared_ptr<rt::DisplayObjectContainer> skin, std::shared_ptr<Touch> touch);
    // Marks the popup shown; true when the skin is on the layer now, false
    // while it waits for its skin or its layer is gone.
    bool show();
    void hide();
    void align();

    bool showing() const { return showing_; }

private:
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::Sprite> backdrop_;
    std::shared_ptr<Touch> touch_;
    double alpha_;
    bool showing_ = true;
};
