#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/display/Sprite.h"

// The base of the warning dialogs: the parts every dialog is built from, so
// the tips manager can hold any of them as its current warning and re-lay it
// out after a stage resize. The dialog owns its parts; any part may be null
// when the skin movie did not define it.
class BaseWarn : public rt::Sprite {
public:
    // The dialog frame skin.
    std::shared_ptr<rt::DisplayObjectContainer> warnMc;
    std::shared_ptr<rt::TextField> txt;
    std::shared_ptr<rt::DisplayObject> trueBtn;
    std::shared_ptr<rt::DisplayObject> falseBtn;
    // The do-not-prompt-again box.
    std::shared_ptr<rt::DisplayObjectContainer> notPromptBtn;
    double frameW = 0;
    double frameH = 0;

    virtual void align() {}
};
