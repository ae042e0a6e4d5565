#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/display/DisplayFwd.h"

// A whole number drawn as a row of digit clips (a clip shows digit d on its
// frame d + 1), growing right or left from a fixed place, with an optional
// trailing clip of the skin that moves along one step per extra digit.
//
//     DigitalButting digits(skin);
//     digits.setupPos(UiConfig::NUM_X_ONE, UiConfig::NUM_X_MORE, UiConfig::NUM_X_OFFSET, UiConfig::NUM_Y);
//     digits.setNum(times);
//
// The clips are made on first need, one per place, and reused for every
// later number; they belong to this object and are shown in the parent.
class DigitalButting {
public:
    using DigitFactory = std::function<std::shared_ptr<rt::MovieClip>()>;

    explicit DigitalButting(std::shared_ptr<rt::DisplayObjectContainer> parent, bool isBig = false,
                            DigitFactory getNumMc = {});

    void setupPos(double oneNumX, double moreNumX, double moreNumXOffset, double numY,
                  std::shared_ptr<rt::DisplayObject> endMc = nullptr, double endXOffset = 0,
                  bool isRight = true);
    void setNum(int64_t number);
    void clear();

    std::shared_ptr<rt::DisplayObjectContainer> parent;
    DigitFactory getNumMc;
    bool isBig;
    double oneNumX = 0;
    double moreNumX = 0;
    double moreNumXOffset = 0;
    double numY = 0;
    std::shared_ptr<rt::DisplayObject> endMc;
    double endMcX = 0;
    double endXOffset = 0;
    bool isRight = true;
    std::vector<std::shared_ptr<rt::MovieClip>> numArray;

private:
    void drawDigit(int place, int digit, double x);
    std::shared_ptr<rt::MovieClip> makeDigit() const;
};
