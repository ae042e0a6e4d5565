/*
 * Draws one goal on a recycled clip and switches its highlight. update picks the frame by the
 * goal's type, fetches the parts again and writes the name in the plain colour; selected and
 * unSelected then change the highlight frame and the name's colour. The owning list decides which
 * tile is lit, so a tile knows nothing of the others.
 */
#include "game/view/ui/popup/promote/PromoteNameFrameTile.h"

#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

void PromoteNameFrameTile::setup(const std::shared_ptr<rt::DisplayObject>& tileSkin,
                                 const std::shared_ptr<rt::DisplayObjectContainer>& listSkin) {
    BaseUiTile::setup(tileSkin, listSkin);
    clip_ = std::dynamic_pointer_cast<rt::MovieClip>(skin);
    if (!clip_) return;
    clip_->stop();
    clip_->setMouseChildren(false);
    clip_->setCacheAsBitmap(true);
    bgMc_ = clip_->getChild<rt::MovieClip>("bgMc");
    nameTxt_ = clip_->getChild<rt::TextField>("nameTxt");
    if (bgMc_) bgMc_->gotoAndStop(1);
}

void PromoteNameFrameTile::update(const rt::Value& item) {
    data_ = item;
    if (!clip_) return;
    if (parent && !clip_->parent()) parent->addChild(clip_);
    clip_->gotoAndStop(item["type"].toInt());
    // The frame change may have made the parts anew.
    bgMc_ = clip_->getChild<rt::MovieClip>("bgMc");
    nameTxt_ = clip_->getChild<rt::TextField>("nameTxt");
    if (nameTxt_) nameTxt_->setText(item["name"].toString());
    // Back to the plain colour, so a reused tile does not keep the selected colour of the goal it
    // showed before.
    setNameColor(NAME_COLOR);
}

void PromoteNameFrameTile::selected() {
    if (bgMc_) bgMc_->gotoAndStop(2);
    setNameColor(SELECTED_COLOR);
}

void PromoteNameFrameTile::unSelected() {
    if (bgMc_) bgMc_->gotoAndStop(1);
    setNameColor(NAME_COLOR);
}

void PromoteNameFrameTile::clear() {
    data_ = rt::Value::null();
    // A clip that is already off its parent needs no more than its record dropped.
    if (!clip_ || !clip_->parent()) return;
    if (bgMc_) bgMc_->gotoAndStop(1);
    clip_->parent()->removeChild(clip_.get());
}

void PromoteNameFrameTile::setNameColor(uint32_t color) {
    if (!nameTxt_) return;
    nameTxt_->setTextColor(color);
    UiConfig::setTextFont(*nameTxt_);
}
