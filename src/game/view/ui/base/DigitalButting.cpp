/*
 * Lays out a number as digit clips whose positions come from setupPos, which has to run before
 * setNum. setNum clears the old row and then places one clip per character through drawDigit,
 * which makes missing clips and reuses the rest.
 */
#include "game/view/ui/base/DigitalButting.h"

#include <string>

#include "game/view/ui/PublicAsset.h"
#include "runtime/display/MovieClip.h"

DigitalButting::DigitalButting(std::shared_ptr<rt::DisplayObjectContainer> into, bool big,
                               DigitFactory factory)
    : parent(std::move(into)), getNumMc(std::move(factory)), isBig(big) {}

// The trailing clip's current x becomes its resting place, so call this while the clip is
// unshifted, before setNum or after clear.
void DigitalButting::setupPos(double one, double more, double offset, double y,
                              std::shared_ptr<rt::DisplayObject> end, double endOffset, bool right) {
    oneNumX = one;
    moreNumX = more;
    moreNumXOffset = offset;
    numY = y;
    endMc = std::move(end);
    endMcX = endMc ? endMc->x() : 0;
    endXOffset = endOffset;
    isRight = right;
}

void DigitalButting::setNum(int64_t number) {
    clear();
    const std::string text = std::to_string(number);
    const int count = static_cast<int>(text.size());
    auto digitAt = [&text](int i) { return text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : 0; };
    // A single digit has its own x, and the trailing clip stays at the resting place that clear
    // restored.
    if (count == 1) {
        drawDigit(0, digitAt(0), oneNumX);
        return;
    }
    // Left-growing rows keep the last digit at the anchor; place indices
    // still count from the left, so each place keeps its clip either way.
    for (int i = 0; i < count; ++i) {
        // For 123 with moreNumX 10 and an offset of 8, a right-growing row puts its digits at 10,
        // 18 and 26, a left-growing one at -6, 2 and 10.
        const double x =
            isRight ? moreNumX + i * moreNumXOffset : moreNumX - (count - 1 - i) * moreNumXOffset;
        drawDigit(i, digitAt(i), x);
    }
    // Two extra digits shift the trailing clip by twice endXOffset from its resting place, not
    // from its last position.
    if (endMc) endMc->setX(isRight ? endMcX + endXOffset * (count - 1) : endMcX - endXOffset * (count - 1));
}

// Takes the clips off the screen but keeps them in numArray: after 1234, the number 56 reuses the
// first two and leaves two hidden.
void DigitalButting::clear() {
    for (const auto& clip : numArray) {
        if (!clip) continue;
        clip->stop();
        if (clip->parent()) clip->parent()->removeChild(clip.get());
    }
    if (endMc) endMc->setX(endMcX);
}

void DigitalButting::drawDigit(int place, int digit, double x) {
    if (place >= static_cast<int>(numArray.size())) numArray.resize(place + 1);
    auto& clip = numArray[place];
    if (!clip) clip = makeDigit();
    // A place whose clip could not be made stays blank and is tried again at the next number.
    if (!clip) return;
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
    clip->gotoAndStop(digit + 1);
    if (parent) parent->addChild(clip);
    clip->setX(x);
    clip->setY(numY);
}

// A supplied factory wins over isBig.
std::shared_ptr<rt::MovieClip> DigitalButting::makeDigit() const {
    if (getNumMc) return getNumMc();
    return isBig ? PublicAsset::getBigBlueDigit() : PublicAsset::getDigit();
}
