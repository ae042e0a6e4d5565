/*
 * Binds an icon cell to the named parts of a skin and redraws them for one item at a time. setSkin
 * has to supply a skin before setIcon has any effect.
 */
#include "game/view/ui/base/BaseIcon.h"

#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/IconBitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

BaseIcon::BaseIcon(std::shared_ptr<rt::DisplayObjectContainer> cellSkin, std::string_view skinType) {
    if (cellSkin) setSkin(std::move(cellSkin), skinType);
}

BaseIcon::~BaseIcon() = default;

void BaseIcon::setSkin(std::shared_ptr<rt::DisplayObjectContainer> cellSkin, std::string_view skinType) {
    skin = std::move(cellSkin);
    if (!skin) return;
    skin->setMouseChildren(false);
    qualityMc = skin->getChild<rt::MovieClip>("quality");
    numTxt = skin->getChild<rt::TextField>("numTxt");
    markMc = skin->getChild<rt::MovieClip>("markMc");
    // A later skin reuses the same picture object. Since it is made with the first skin, setIcon
    // uses it without a null check.
    if (!icon) icon = std::make_shared<IconBitmap>();
    const bool hero = skinType == HERO_ICON;
    icon->setX(hero ? UiConfig::ICON_IMG_X1 : UiConfig::ICON_IMG_X);
    icon->setY(hero ? UiConfig::ICON_IMG_Y1 : UiConfig::ICON_IMG_Y);
    // Index 1 needs a skin that already has at least one child.
    skin->addChildAt(icon, 1);
}

void BaseIcon::setIcon(int quality, int iconId, std::optional<std::string> count, int markFrame,
                       bool isPartner) {
    if (!skin) return;
    if (markMc) {
        markMc->setVisible(markFrame != 0);
        if (markFrame != 0) markMc->gotoAndStop(markFrame);
    }
    if (qualityMc) qualityMc->gotoAndStop(quality);
    icon->update(iconId, {}, isPartner);
    if (!numTxt) return;
    if (!count) {
        // numTxt still holds the field after it leaves the skin, so a later count can bring it
        // back. The parent test lets repeated calls without a count pass.
        if (numTxt->parent() == skin.get()) skin->removeChild(numTxt.get());
        return;
    }
    numTxt->setText(*count);
    UiConfig::setTextFont(*numTxt);
    // Adding the field again also lifts it above the other children, the picture included.
    skin->addChild(numTxt);
}

void BaseIcon::setName(std::string_view name) {
    if (skin) skin->setName(name);
}

void BaseIcon::hide() {
    if (skin && skin->parent()) skin->parent()->removeChild(skin.get());
}
