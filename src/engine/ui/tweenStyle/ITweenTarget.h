#pragma once

#include <string_view>

// An object that offers numeric properties of its own to QvTween: a sound's
// volume, a list's scroll position, the terms of a card's matrix. 2D display
// objects need not implement it for x, y, scaleX, scaleY, rotation, alpha,
// width and height, which the tween knows; one that does is asked first and
// falls back to those for the names it does not know.
class ITweenTarget {
public:
    virtual ~ITweenTarget() = default;

    // False when the object has no property of that name.
    virtual bool getTweenValue(std::string_view name, double& value) const = 0;
    virtual void setTweenValue(std::string_view name, double value) = 0;
};
