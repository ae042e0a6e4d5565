#include "game/view/ui/active/lineupFrame/team/TeamTile.h"

#include "game/data/vo/FightRoleBaseVO.h"
#include "game/view/ui/active/lineupFrame/nineGrid/GridFrame.h"
#include "game/view/ui/base/IconBitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int AVATAR = 80;

}  // namespace

void TeamTile::setup(const std::shared_ptr<rt::DisplayObject>& tileSkin,
                     const std::shared_ptr<rt::DisplayObjectContainer>& list) {
    BaseUiTile::setup(tileSkin, list);
    auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    if (!box) return;
    box->setMouseChildren(false);
    avatar_ = std::make_shared<IconBitmap>(AVATAR, AVATAR);
    avatar_->setX(AVATAR / 2);
    avatar_->setY(AVATAR / 2);
    if (auto holder = box->getChild<rt::DisplayObjectContainer>("iconMc")) holder->addChild(avatar_);
}

void TeamTile::update(const rt::Value& item) {
    fightBaseVo = item.native<FightRoleBaseVO>();
    if (!fightBaseVo) return clear();
    skin->setVisible(true);
    auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    if (!box) return;
    if (auto name = box->getChild<rt::TextField>("nameTxt"))
        name->setHtmlText(GridFrame::nameHtml(*fightBaseVo));
    if (auto battle = box->getChildByName("battleMc")) battle->setVisible(fightBaseVo->isBattle != 0);
    if (avatar_) {
        avatar_->setSmoothing(true);
        avatar_->update(fightBaseVo->icon != 0 ? fightBaseVo->icon : fightBaseVo->styleId(), {}, true);
    }
}

void TeamTile::clear() {
    fightBaseVo.reset();
    if (skin) skin->setVisible(false);
}

rt::Value TeamTile::data() const {
    return fightBaseVo ? rt::Value(fightBaseVo) : rt::Value::null();
}

void TeamTile::addSelected(const std::shared_ptr<rt::DisplayObject>& mark) {
    if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin)) box->addChild(mark);
}
