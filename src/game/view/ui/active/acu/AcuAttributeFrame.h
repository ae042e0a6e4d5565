#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayFwd.h"

// The attribute panel of the acupoint window: the meridian's name and layer,
// the sums of the points open so far (life, outer and inner attack, the
// chain bonus), and the step area with its cost and button, the player level
// the layer needs, or the top. It draws on the window's own skin.
class AcuAttributeFrame {
public:
    // Kind index (1 to 9) -> message ids of the nine point names.
    static const std::array<std::vector<int>, 10> allArr;
    // Kind index -> message id of the meridian's name.
    static constexpr std::array<int, 10> KIND_NAME{0, 572, 573, 574, 575, 576, 577, 578, 579, 580};
    // Point 1 gives life, the even points outer and the odd ones inner attack.
    static int attributeName(int point);

    explicit AcuAttributeFrame(const std::shared_ptr<rt::DisplayObjectContainer>& skin);

    void update(int minorLv, int mainLv, int index, int type);
    // Life, outer attack, inner attack.
    std::array<int, 3> getNormalValueArr() const;
    // The chain bonus in percent.
    double chainPercent() const;
    // Point p's gain in the shown layer.
    int gainOf(int point) const;
    // Frame 1 holds the button: normal when the learn points cover the cost.
    void reevaluateButton();

    int minorLv = 0;
    int mainLv = 0;
    int index = 0;
    int type = 0;

private:
    int valueOf(int point) const;
    std::string attrText() const;
    void updateStepArea();

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
};
