/*
 * Binds one memoir entry to a skin: update shows the name and portrait and keeps the entry in
 * data, and clear drops the entry and hides the skin.
 */
#include "game/view/ui/active/heroMemoiristFreame/HeroIcon.h"

#include "engine/util/StringUtil.h"
#include "game/data/vo/HeroMemoiristVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/partnerFrame/PartnerLook.h"
#include "game/view/ui/base/BaseIcon.h"
#include "game/view/ui/base/IconBitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

HeroIcon::HeroIcon(const std::shared_ptr<rt::DisplayObjectContainer>& iconSkin) : skin(iconSkin) {
    if (!skin) return;
    // Taps must report the icon itself, whose name carries its number. With the parts enabled, a
    // tap could report "iconMc", from which HeroFrame reads no number.
    skin->setMouseChildren(false);
    icon_ =
        std::make_shared<BaseIcon>(skin->getChild<rt::DisplayObjectContainer>("iconMc"), BaseIcon::HERO_ICON);
}

void HeroIcon::update(const std::shared_ptr<HeroMemoiristVO>& entry) {
    data = entry;
    if (!skin || !entry) return;
    skin->setVisible(true);
    if (auto name = skin->getChild<rt::TextField>("nameTxt"))
        name->setHtmlText(UiConfig::qualityText(entry->name, entry->quality));
    if (!icon_) return;
    icon_->setIcon(entry->quality, entry->icon, std::nullopt, 0, true);
    // Greying is set both ways at each update, since the same icon serves entries of different
    // pages.
    if (icon_->icon) icon_->icon->setDisable(entry->ishave == 0);
}

void HeroIcon::clear() {
    data.reset();
    if (skin) skin->setVisible(false);
}
