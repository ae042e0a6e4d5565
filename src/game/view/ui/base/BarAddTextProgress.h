#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/progressBar/BaseProgressBar.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/loop/Listener.h"

// A progress bar with its value written over it as "value/maximum" and an
// optional suffix: the skin's child "bar" slides, its child "txt" shows the
// text. Bars that follow a model (the vitality bar) derive from it and call
// setValue from their own update.
//
//     bar.setup(skin->getChildByName("vitBar"));
//     bar.setValue(PlayerData::vit, maxVit);
//
// It holds the skin; the screen that shows the skin holds it too.
class BarAddTextProgress : public BaseProgressBar {
public:
    static constexpr double TWEEN_TIME = 300;

    // The skin, not the bar: the bar and the text are its parts.
    void setup(std::shared_ptr<rt::DisplayObject> barSkin, double tweenTime = TWEEN_TIME,
               int32_t dir = DIRECTION_X) override;
    // A maximum of 0 shows the bar full. The callback runs when the bar is there.
    void setValue(double value, double max, std::string_view suffix = {}, bool showText = true,
                  rt::Callback callback = {});

protected:
    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<rt::TextField> txt;
};
