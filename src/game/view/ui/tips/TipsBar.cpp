/*
 * Puts a "value/maximum" text and a matching fill on a skin. setup() looks up the parts by name,
 * and setValue() updates those it has, so a skin may lack either one.
 */
#include "game/view/ui/tips/TipsBar.h"

#include <string>

#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

void TipsBar::setup(const std::shared_ptr<rt::DisplayObjectContainer>& barSkin, int tweenTime, int) {
    skin = barSkin;
    // A null skin leaves the sizes and the text field as they were.
    if (!skin) return;
    skinWidth = static_cast<int>(skin->width());
    skinHeight = static_cast<int>(skin->height());
    txt_ = skin->getChild<rt::TextField>("txt");
    if (auto fill = skin->getChildByName("bar")) BaseProgressBar::setup(fill, tweenTime, DIRECTION_X);
}

void TipsBar::setValue(int value, int maximum) {
    if (txt_) {
        txt_->setText(std::to_string(value) + "/" + std::to_string(maximum));
        UiConfig::setTextFont(*txt_);
    }
    // The cast keeps the fraction: 350 of 1200 gives about 0.29, where integer division would give
    // 0.
    if (barDisplayObject) setProgress(maximum != 0 ? static_cast<double>(value) / maximum : 0);
}

std::shared_ptr<TipsBar> TipsBar::expBar() {
    auto bar = std::make_shared<TipsBar>();
    auto barSkin =
        rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>("asset.ui.partner.tipsExpBar");
    // An empty sprite has neither "txt" nor "bar", so the caller still gets a usable object that
    // draws nothing.
    if (!barSkin) barSkin = std::make_shared<rt::Sprite>();
    bar->setup(barSkin);
    return bar;
}
