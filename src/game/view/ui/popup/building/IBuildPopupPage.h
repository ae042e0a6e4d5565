#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"

// What a building popup hands to the page of its building: the popup owns
// the skin, its touches and its showing; the page draws the building's
// frame of the skin and answers the taps that are not the close button.
// A page listens to its events from setup to clear.
class IBuildPopupPage : public rt::Object {
public:
    ~IBuildPopupPage() override = default;

    virtual void setup(const std::shared_ptr<rt::MovieClip>& skin) = 0;
    virtual void clear() = 0;
    virtual void update() = 0;
    virtual void beginTouch(const rt::DisplayObject* target) = 0;
    virtual void clickTouch(const rt::DisplayObject* target) = 0;
};
