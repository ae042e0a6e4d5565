/*
 * Adds a text to the base progress bar: setup finds the parts in the skin, and setValue writes the
 * text and hands the base a ratio.
 */
#include "game/view/ui/base/BarAddTextProgress.h"

#include <string>

#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"
#include "runtime/value/Value.h"

void BarAddTextProgress::setup(std::shared_ptr<rt::DisplayObject> barSkin, double time, int32_t direction) {
    // A skin that is not a container leaves skin and txt null, and the base then gets a null bar.
    skin = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(barSkin);
    txt = skin ? skin->getChild<rt::TextField>("txt") : nullptr;
    BaseProgressBar::setup(skin ? skin->getChildByName("bar") : nullptr, time, direction);
}

void BarAddTextProgress::setValue(double v, double max, std::string_view suffix, bool showText,
                                  rt::Callback callback) {
    if (txt) {
        std::string text;
        // With showText false the text stays empty, which also wipes an earlier value.
        if (showText) text = rt::Value(v).toString() + "/" + rt::Value(max).toString() + std::string(suffix);
        txt->setText(text);
        UiConfig::setTextFont(*txt);
    }
    // 120 of 500 gives 0.24. The ratio is not clamped here.
    const double progress = max == 0 ? 1 : v / max;
    if (tweenTime == 0 || !barDisplayObject) {
        // The base jumps without a word; the caller still waits for its callback.
        setProgress(progress);
        callback.invoke(rt::Value());
        return;
    }
    // Here the base takes over the callback, whereas the branch above runs it before setValue
    // returns.
    setProgress(progress, std::move(callback));
}
