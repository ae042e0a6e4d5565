#include "game/view/ui/active/partnerFrame/partnerFrame/passOnFrame/PassOnTile.h"

#include "game/data/vo/PartnerVO.h"
#include "game/view/ui/active/partnerFrame/PartnerLook.h"
#include "game/view/ui/base/IconBitmap.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace {

constexpr int PORTRAIT_BOX = 72;

}  // namespace

void PassOnTile::setup(const std::shared_ptr<rt::DisplayObject>& tileSkin,
                       const std::shared_ptr<rt::DisplayObjectContainer>& listSkin) {
    BaseUiTile::setup(tileSkin, listSkin);
    auto clip = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    if (!clip) return;
    clip->setMouseChildren(false);
    clip->setCacheAsBitmap(true);
    portrait_ = std::make_shared<IconBitmap>(PORTRAIT_BOX, PORTRAIT_BOX);
    portrait_->setX(PORTRAIT_BOX / 2);
    portrait_->setY(PORTRAIT_BOX / 2);
    if (auto holder = clip->getChild<rt::DisplayObjectContainer>("avatarMc")) holder->addChild(portrait_);
}

void PassOnTile::update(const rt::Value& item) {
    auto clip = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    vo_ = item.native<PartnerVO>();
    if (!clip || !vo_ || !portrait_) return;
    PartnerLook::drawCandidate(*clip, *vo_, *portrait_, iconId_);
    if (parent && !clip->parent()) parent->addChild(clip);
}

void PassOnTile::clear() {
    vo_.reset();
    if (skin && skin->parent()) skin->parent()->removeChild(skin.get());
}

rt::Value PassOnTile::data() const {
    return vo_ ? rt::Value(vo_) : rt::Value::null();
}
