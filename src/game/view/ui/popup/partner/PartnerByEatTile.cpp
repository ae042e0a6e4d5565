/*
 * Turns one page of the partner list into six PartnerIcon objects, built once in setup() and
 * refilled by each update(). Icons are numbered from 1, as in their skin names, so slot 0 of
 * iconList stays empty and entry i - 1 of the page belongs to icon i. PartnerByEatList reads an
 * icon through getItemIcon() and then has addSelect() place the mark on it.
 */
#include "game/view/ui/popup/partner/PartnerByEatTile.h"

#include <string>

#include "game/data/vo/PartnerVO.h"
#include "game/view/ui/popup/partner/PartnerIcon.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

void PartnerByEatTile::setup(const std::shared_ptr<rt::DisplayObject>& tileSkin,
                             const std::shared_ptr<rt::DisplayObjectContainer>& list) {
    // The base runs first because the lines below read its skin member, not the parameter.
    BaseUiTile::setup(tileSkin, list);
    auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    if (box) box->setMouseEnabled(false);
    // An icon whose skin is not found gets null and makes its own empty container, so slots 1 to 6
    // are filled after this loop.
    for (int i = 1; i <= ICON_ALL_NUM; ++i)
        iconList[i] = std::make_shared<PartnerIcon>(
            box ? box->getChild<rt::DisplayObjectContainer>(std::string(ICON_NAME) + std::to_string(i))
                : nullptr);
}

void PartnerByEatTile::update(const rt::Value& item) {
    item_ = item;
    if (skin) skin->setVisible(true);
    // A page of two partners fills icons 1 and 2 from entries 0 and 1 and hides 3 to 6, which may
    // still show the page before.
    for (int i = 1; i <= ICON_ALL_NUM; ++i) {
        auto partner = item[static_cast<size_t>(i - 1)].native<PartnerVO>();
        if (partner)
            iconList[i]->update(partner);
        else
            iconList[i]->hide();
    }
}

void PartnerByEatTile::clear() {
    item_ = rt::Value::null();
    if (skin) skin->setVisible(false);
}

void PartnerByEatTile::addSelect(const std::shared_ptr<rt::DisplayObject>& mark, int index) {
    if (index < 1 || index > ICON_ALL_NUM || !mark) return;
    // The mark frames the portrait, which sits in the icon's quality frame.
    const auto& icon = iconList[index]->skin;
    auto portrait = icon->getChild<rt::DisplayObjectContainer>("quality");
    (portrait ? portrait : icon)->addChild(mark);
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(mark)) clip->gotoAndPlay(1);
}

const std::shared_ptr<PartnerIcon>& PartnerByEatTile::getItemIcon(int index) const {
    // The result is a reference, so a bad index needs an object that outlives the call; this
    // static null pointer serves for it.
    static const std::shared_ptr<PartnerIcon> none;
    return index >= 1 && index <= ICON_ALL_NUM ? iconList[index] : none;
}
