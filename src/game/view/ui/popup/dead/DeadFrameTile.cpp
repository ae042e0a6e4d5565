/*
 * Draws one advice entry and centres its text roughly by the estimated line count. setup() finds
 * the parts and records the text field's original place, which update() then uses for each entry.
 * clear() takes the row off the display, and the next update() puts it back.
 */
#include "game/view/ui/popup/dead/DeadFrameTile.h"

#include <cmath>

#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

// Characters, not bytes: the advice texts are Chinese.
size_t charCount(const std::string& text) {
    // Skips UTF-8 continuation bytes, so two Chinese characters of three bytes each count as 2,
    // not 6.
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

void DeadFrameTile::setup(const std::shared_ptr<rt::DisplayObject>& tileSkin,
                          const std::shared_ptr<rt::DisplayObjectContainer>& listSkin) {
    BaseUiTile::setup(tileSkin, listSkin);
    auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    if (!container) return;
    // The button stays touchable for the popup; the rest of the row does not.
    container->setMouseEnabled(false);
    iconMc_ = container->getChild<rt::MovieClip>("iconMc");
    txt_ = container->getChild<rt::TextField>("txt");
    if (iconMc_) {
        iconMc_->setMouseEnabled(false);
        iconMc_->setMouseChildren(false);
    }
    if (txt_) {
        txt_->setMouseEnabled(false);
        // Recorded once here because update() moves the field; measuring from its current place
        // would shift the text further with each entry.
        baseY_ = txt_->y();
        third_ = static_cast<int>(txt_->height() / 3);
    }
}

// Treats each character as one font size wide: 25 characters at size 12 in a field of 200 give 300
// / 200, rounded up to 2. A field without width counts as one line.
int DeadFrameTile::estimateLines(size_t chars, double fontSize, double fieldWidth) {
    if (fieldWidth <= 0) return 1;
    return static_cast<int>(std::ceil(chars * fontSize / fieldWidth));
}

void DeadFrameTile::update(const rt::Value& item) {
    item_ = item;
    // A row cleared at an earlier showing comes back with its entry.
    if (skin && parent && !skin->parent()) parent->addChild(skin);
    if (iconMc_) iconMc_->gotoAndStop(item[0].toInt());
    if (!txt_) return;
    const std::string text = item[1].toString();
    txt_->setText(text);
    UiConfig::setTextFont(*txt_);
    const int lines =
        estimateLines(charCount(text), txt_->defaultTextFormat().size.value_or(12), txt_->width());
    double y = baseY_;
    if (lines <= 1)
        y += third_;
    else if (lines == 2)
        y += third_ / 2.0;
    txt_->setY(y);
}

void DeadFrameTile::clear() {
    item_ = rt::Value::null();
    if (skin && skin->parent()) skin->parent()->removeChild(skin.get());
}
