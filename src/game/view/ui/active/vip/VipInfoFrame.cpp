/*
 * Turns taps and VIP data updates into redraws of the level strip and of two level pages that
 * trade places. Entry 0 of pages_ is the front page, and the title and arrows take their level
 * from it through frontLv. A tap runs through onClick to left or right, which prepares the back
 * page and calls slide; onSlid then settles the order of pages_ and refreshes title and arrows.
 * show registers the data listener and starts the touch, and hide undoes both.
 */
#include "game/view/ui/active/vip/VipInfoFrame.h"

#include <algorithm>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/LanguageConfig.h"
#include "game/data/player/VipData.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/vip/VipLevelInfo.h"
#include "game/view/ui/active/vip/VipPower.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/display/Rectangle.h"
#include "runtime/text/TextField.h"

VipInfoFrame::VipInfoFrame(const std::shared_ptr<rt::DisplayObjectContainer>& infoSkin,
                           const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : skin(infoSkin), parent_(parent) {
    if (!skin) return;
    list_ = skin->getChild<rt::DisplayObjectContainer>("vipPowerList");
    if (list_) {
        auto first = list_->getChild<rt::DisplayObjectContainer>("vipPowerTile_0");
        auto second = list_->getChild<rt::DisplayObjectContainer>("vipPowerTile_1");
        pages_ = {std::make_shared<VipPower>(first), std::make_shared<VipPower>(second)};
        // distance_ serves as the step of a slide and as the width of the visible window: tiles at
        // x 0 and 300 give 300, so exactly one page fits.
        if (first && second) distance_ = second->x() - first->x();
        // Only the page in front shows; the other waits beside it.
        if (first) list_->setScrollRect(rt::Rectangle{first->x(), first->y(), distance_, first->height()});
    }
    auto stripHolder = skin->getChild<rt::DisplayObjectContainer>("lvInfoMc");
    levelInfo_ = std::make_shared<VipLevelInfo>(stripHolder ? stripHolder : skin, 1);
    touch_ = std::make_shared<Touch>(skin);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &VipInfoFrame::onClick));
}

VipInfoFrame::~VipInfoFrame() {
    // The listener is bound to this object, so it has to go even when hide was not called first.
    EventManager::removeEventListener(VipData::UPDATE, rt::listener(this, &VipInfoFrame::onVipUpdate));
    if (touch_) touch_->stop();
}

int VipInfoFrame::frontLv() const {
    return pages_[0] ? pages_[0]->showLv : MIN_LEVEL;
}

void VipInfoFrame::show() {
    if (!skin) return;
    EventManager::addEventListener(VipData::UPDATE, rt::listener(this, &VipInfoFrame::onVipUpdate));
    // The pages cover MIN_LEVEL to TOP_LEVEL only, so a player at level 0 starts on page 1.
    const int start = std::clamp(VipData::lv, MIN_LEVEL, TOP_LEVEL);
    levelInfo_->show();
    levelInfo_->updateCurrent();
    for (const auto& page : pages_)
        if (page) page->show(start);
    setTitle();
    setArrows();
    touch_->start();
}

void VipInfoFrame::hide() {
    EventManager::removeEventListener(VipData::UPDATE, rt::listener(this, &VipInfoFrame::onVipUpdate));
    if (levelInfo_) levelInfo_->hide();
    for (const auto& page : pages_)
        if (page) page->hide();
    if (touch_) touch_->stop();
}

void VipInfoFrame::setTitle() {
    auto title = skin->getChild<rt::TextField>("curPrivilege");
    if (!title) return;
    title->setText("VIP" + std::to_string(frontLv()) + LanguageConfig::getMsg(MSG_TITLE));
    UiConfig::setTextFont(*title);
}

// A greyed arrow still takes taps, which do nothing at the end of the range.
void VipInfoFrame::setArrows() {
    const auto grey = [this](const char* name, bool off) {
        if (auto arrow = skin->getChildByName(name))
            arrow->setFilters(off ? std::vector<rt::BitmapFilter>{UiConfig::DISABLE_CMF}
                                  : std::vector<rt::BitmapFilter>{});
    };
    grey("leftBtn", frontLv() <= MIN_LEVEL);
    grey("rightBtn", frontLv() >= TOP_LEVEL);
}

// Swaps the pages before the slide, so frontLv gives the new level while they still move. With
// distance_ 300 and level 4 in front at x 0, level 3 is drawn at -300; moving both by +300 brings
// it to 0 and level 4 to 300.
void VipInfoFrame::left() {
    if (frontLv() <= MIN_LEVEL || !pages_[1] || !pages_[1]->skin) return;
    auto& back = pages_[1];
    back->update(frontLv() - 1);
    back->skin->setX(pages_[0]->skin->x() - distance_);
    std::swap(pages_[0], pages_[1]);
    slide(distance_, false);
}

// Mirrors left, except that the swap waits for onSlid: frontLv keeps the old level until the slide
// ends.
void VipInfoFrame::right() {
    if (frontLv() >= TOP_LEVEL || !pages_[1] || !pages_[1]->skin) return;
    pages_[1]->update(frontLv() + 1);
    pages_[1]->skin->setX(pages_[0]->skin->x() + distance_);
    slide(-distance_, true);
}

// Both pages move by `by`; the slide ends with the new level in front.
void VipInfoFrame::slide(double by, bool toRight) {
    sliding_ = true;
    SmallLoading::show(0, false);
    // The tween can outlive the frame, so its callback holds a weak pointer. shared_from_this
    // requires that a shared_ptr already owns the frame.
    std::weak_ptr<VipInfoFrame> self = std::static_pointer_cast<VipInfoFrame>(shared_from_this());
    for (size_t i = 0; i < pages_.size(); ++i) {
        const auto& page = pages_[i];
        if (!page || !page->skin) continue;
        // Only entry 0 carries the callback, so onSlid runs once per slide; a second run after
        // right would swap the pages back.
        rt::Callback done;
        if (i == 0)
            done = rt::listener([self, toRight](const rt::Value&) {
                if (auto frame = self.lock()) frame->onSlid(toRight);
            });
        QvTween::to(page->skin, SLIDE_MS, {{"x", page->skin->x() + by}}, done);
    }
}

void VipInfoFrame::onSlid(const rt::Value& toRight) {
    if (toRight.toBool()) std::swap(pages_[0], pages_[1]);
    sliding_ = false;
    SmallLoading::hide();
    setTitle();
    setArrows();
}

// Redraws the front page at its own level. The back page can wait, since left and right update it
// before it moves.
void VipInfoFrame::onVipUpdate(const rt::Value&) {
    levelInfo_->updateCurrent();
    if (pages_[0]) pages_[0]->update(pages_[0]->showLv);
}

void VipInfoFrame::onClick(const rt::Value& target) {
    if (sliding_) return;
    // The tap may land on a part inside a button, so the search climbs from the target until it
    // meets a button's name or the skin.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin.get(); at = at->parent()) {
        if (at->name() == "leftBtn") return left();
        if (at->name() == "rightBtn") return right();
    }
}
