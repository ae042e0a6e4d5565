/*
 * Draws one partner into an icon skin: the constructor hangs the portrait and the exp bar into it
 * once, and update() refills them with the texts for a new partner. Skin parts are looked up by
 * name, and one that is not there is skipped. vo and the skin's visibility together tell
 * PartnerByEatList whether the icon can be chosen.
 */
#include "game/view/ui/popup/partner/PartnerIcon.h"

#include <algorithm>

#include "engine/ui/progressBar/BaseProgressBar.h"
#include "engine/util/StringUtil.h"
#include "game/data/player/AttrTable.h"
#include "game/data/vo/PartnerVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/IconBitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int AVATAR = 80;

}  // namespace

double PartnerIcon::expShare(const PartnerVO& partner) {
    const auto& role = *partner.fightPlayerVO;
    const int need = AttrTable::expOf(role.lv());
    // Guards the division below, for a level whose needed exp is zero or less.
    if (need <= 0) return 0;
    // The cast keeps the division from being cut to whole numbers: 300 of 1200 gives 0.25. Exp
    // beyond the need, such as 1500 of 1200, is held at a full bar.
    return std::clamp(double(role.baseRoleVO->exp) / need, 0.0, 1.0);
}

PartnerIcon::PartnerIcon(std::shared_ptr<rt::DisplayObjectContainer> iconSkin) : skin(std::move(iconSkin)) {
    if (!skin) skin = std::make_shared<rt::DisplayObjectContainer>();
    skin->setMouseChildren(false);
    avatar_ = std::make_shared<IconBitmap>(AVATAR, AVATAR);
    // The portrait is placed at half its side, 40 of 80, on both axes.
    avatar_->setX(AVATAR / 2);
    avatar_->setY(AVATAR / 2);
    auto quality = skin->getChild<rt::DisplayObjectContainer>("quality");
    if (auto holder = quality ? quality->getChild<rt::DisplayObjectContainer>("iconMc") : nullptr)
        holder->addChild(avatar_);
    bar_ = std::make_shared<BaseProgressBar>();
    auto barMc = skin->getChild<rt::DisplayObjectContainer>("barMc");
    bar_->setup(barMc ? barMc->getChildByName("bar") : nullptr, BAR_TWEEN);
}

void PartnerIcon::update(const std::shared_ptr<PartnerVO>& partner) {
    vo = partner;
    // vo has already been set to null here, so the emptied icon cannot be chosen.
    if (!vo) return hide();
    const auto& role = *vo->fightPlayerVO;
    if (auto name = skin->getChild<rt::TextField>("nameTxt")) {
        name->setHtmlText(UiConfig::qualityText(role.name(), role.quality));
    }
    if (auto lv = skin->getChild<rt::TextField>("lvTxt")) lv->setText("Lv." + std::to_string(role.lv()));
    // Movie clip frames count from 1, so a quality of 0 shows frame 1.
    if (auto quality = skin->getChild<rt::MovieClip>("quality"))
        quality->gotoAndStop(std::max(1, role.quality));
    bar_->setProgress(expShare(*vo));
    avatar_->setSmoothing(true);
    avatar_->update(role.icon, {}, true);
    skin->setVisible(true);
}

void PartnerIcon::hide() {
    skin->setVisible(false);
}
