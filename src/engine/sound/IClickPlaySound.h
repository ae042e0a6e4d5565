#pragma once

// An object with a click sound of its own (the skin button). The gesture
// recogniser calls clickPlaySound on the first tap of a press, just before it
// reports the click.
class IClickPlaySound {
public:
    virtual ~IClickPlaySound() = default;
    virtual void clickPlaySound() = 0;
};
