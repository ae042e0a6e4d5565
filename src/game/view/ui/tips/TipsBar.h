#pragma once

#include <memory>

#include "engine/ui/progressBar/BaseProgressBar.h"
#include "runtime/display/DisplayFwd.h"

// A progress bar with its numbers written on it ("350/1200"): the HP and
// inner-power bars of the fight role tips, and the experience bars of the
// item, partner-equipment and trait tips. The skin holds "bar" (the fill
// that slides) and "txt"; the bar always fills horizontally.
//
// skinWidth and skinHeight are read at set-up and are plain fields: a
// caller may overwrite skinWidth for its own layout, which resizes nothing.
class TipsBar : public BaseProgressBar {
public:
    // The bar's own set-up stays callable beside the skin-taking one.
    using BaseProgressBar::setup;
    void setup(const std::shared_ptr<rt::DisplayObjectContainer>& barSkin, int tweenTime = 0,
               int direction = 1);
    // The fill is value / maximum within 0 .. 1, and 0 for a maximum of 0;
    // the text shows both numbers as they are.
    void setValue(int value, int maximum);

    // The experience bar of the partner-equipment and trait tips, on its
    // skin, or on an empty sprite when the skin movie has none.
    static std::shared_ptr<TipsBar> expBar();

    std::shared_ptr<rt::DisplayObjectContainer> skin;
    int skinWidth = 0;
    int skinHeight = 0;

private:
    std::shared_ptr<rt::TextField> txt_;
};
