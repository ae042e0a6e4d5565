/*
 * Fills one recycled tile clip with a way's picture, name and hint, and greys its go button. setup
 * looks the parts up and settles which of them take taps; update then writes each new record into
 * those same parts, and clear drops the record and takes the clip off its parent. When the skin is
 * not a container, container_ stays null and update stores the record without drawing it.
 */
#include "game/view/ui/popup/promote/PromoteChooseTile.h"

#include "engine/ui/TouchBtn.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/popup/promote/PromoteChooseList.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

void PromoteChooseTile::setup(const std::shared_ptr<rt::DisplayObject>& tileSkin,
                              const std::shared_ptr<rt::DisplayObjectContainer>& listSkin) {
    BaseUiTile::setup(tileSkin, listSkin);
    container_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    if (!container_) return;
    container_->setCacheAsBitmap(true);
    imgMc_ = container_->getChild<rt::MovieClip>("imgMc");
    nameTxt_ = container_->getChild<rt::TextField>("nameTxt");
    infoTxt_ = container_->getChild<rt::TextField>("infoTxt");
    gotoBtn_ = container_->getChild<TouchBtn>("gotoBtn");
    if (imgMc_) {
        imgMc_->stop();
        imgMc_->setMouseChildren(false);
    }
    // The parts drawn over the tile let taps through to the button. The
    // tile itself still takes presses, so a drag that starts on it scrolls
    // the list; a tap on it names no button and is ignored.
    for (int i = 0; i < container_->numChildren(); ++i) {
        auto part = container_->getChildAt(i);
        if (part != gotoBtn_)
            if (auto* interactive = dynamic_cast<rt::InteractiveObject*>(part.get()))
                interactive->setMouseEnabled(false);
    }
}

void PromoteChooseTile::update(const rt::Value& item) {
    data_ = item;
    if (!container_) return;
    const int id = item["id"].toInt();
    if (imgMc_) imgMc_->gotoAndStop(id);
    if (nameTxt_) {
        nameTxt_->setText(item["name"].toString());
        UiConfig::setTextFont(*nameTxt_);
    }
    if (infoTxt_) {
        infoTxt_->setText(item["info"].toString());
        UiConfig::setTextFont(*infoTxt_);
    }
    // clear takes the clip off, so the next update has to put it back; a clip that still has a
    // parent keeps its place.
    if (parent && !container_->parent()) parent->addChild(container_);
    // Set on each update, since a recycled button still carries the state of the way it showed
    // before.
    if (gotoBtn_) gotoBtn_->setDisable(PromoteChooseList::looksClosed(id));
}

void PromoteChooseTile::clear() {
    data_ = rt::Value::null();
    if (container_ && container_->parent()) container_->parent()->removeChild(container_.get());
}
