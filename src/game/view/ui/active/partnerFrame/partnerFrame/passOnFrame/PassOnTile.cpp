/*
 * Binds one pooled row to a candidate: setup finds the portrait once, update draws the partner
 * into the row, and clear empties it again.
 */
#include "game/view/ui/active/partnerFrame/partnerFrame/passOnFrame/PassOnTile.h"

#include "game/data/vo/PartnerVO.h"
#include "game/view/ui/active/partnerFrame/PartnerLook.h"
#include "game/view/ui/base/IconBitmap.h"
#include "game/view/ui/base/TilePortrait.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace {

constexpr int PORTRAIT_BOX = 72;

}  // namespace

void PassOnTile::setup(const std::shared_ptr<rt::DisplayObject>& tileSkin,
                       const std::shared_ptr<rt::DisplayObjectContainer>& listSkin) {
    RecordTile::setup(tileSkin, listSkin);
    if (!row_) return;
    portrait_ = tilePortrait(*row_, "avatarMc", PORTRAIT_BOX);
}

void PassOnTile::update(const rt::Value& item) {
    vo_ = item.native<PartnerVO>();
    // The partner is stored before this check, so the tile's record is replaced even when nothing
    // can be drawn.
    if (!row_ || !vo_ || !portrait_) return;
    PartnerLook::drawCandidate(*row_, *vo_, *portrait_, iconId_);
    showRow();
}

void PassOnTile::clear() {
    vo_.reset();
    removeRow();
}
