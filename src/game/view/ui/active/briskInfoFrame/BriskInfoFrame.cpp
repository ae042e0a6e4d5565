/*
 * Shows the player's activity points from EnergeData and opens a tooltip when a box is tapped. The
 * constructor works out the bar bounds once and builds the display parts; show() attaches the
 * skin, starts touch and listens for EnergeData::UPDATA, and hide() undoes this. An update while
 * shown redraws the task list, the points text, the bars and the boxes from the model as it
 * stands. Without a skin the list, the tooltip and the touch are never created, so show() and
 * hide() test skin_ before they use them.
 */
#include "game/view/ui/active/briskInfoFrame/BriskInfoFrame.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/LanguageConfig.h"
#include "game/data/energe/EnergeData.h"
#include "game/data/table/energe/EnergeRewTable.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/briskInfoFrame/BriskInfoList.h"
#include "game/view/ui/active/briskInfoFrame/BriskInfoTips.h"
#include "game/view/ui/base/DigitalButting.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

// Takes a decorative part out of mouse handling. A null part fails both casts and is passed over,
// so callers need not test for a missing child.
void quiet(const std::shared_ptr<rt::DisplayObject>& part) {
    if (auto io = std::dynamic_pointer_cast<rt::InteractiveObject>(part)) io->setMouseEnabled(false);
    if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part)) box->setMouseChildren(false);
}

}  // namespace

// With a maximum of 100 and boxes at 30, 50, 70 and 90 the result is 100, 90, 70, 50, 30, 0: six
// bounds for five bars. segmentsOf() and drawNumbers() both index by this descending order.
std::vector<int> BriskInfoFrame::thresholdsOf(int maxNum, const std::vector<int>& boxes) {
    std::vector<int> bounds{0, maxNum};
    bounds.insert(bounds.end(), boxes.begin(), boxes.end());
    std::sort(bounds.begin(), bounds.end(), std::greater<>());
    return bounds;
}

std::vector<BriskInfoFrame::Segment> BriskInfoFrame::segmentsOf(int points, const std::vector<int>& bounds) {
    std::vector<Segment> out;
    // Runs from the 0 bound up and stops at index 1, since each segment also reads the bound above
    // it. For 60 points on bounds 100, 90, 70, 50, 30, 0 it gives bar 1 as 60 of 30, bar 2 as 30
    // of 20 and bar 3 as 10 of 20; fill() does the capping. Points exactly on a bound add that bar
    // with value 0.
    for (size_t i = bounds.size(); i-- > 1;) {
        if (points < bounds[i]) continue;
        out.push_back({static_cast<int>(bounds.size() - i), double(points - bounds[i]),
                       double(bounds[i - 1] - bounds[i])});
    }
    return out;
}

BriskInfoFrame::BriskInfoFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    std::vector<int> boxes;
    for (const auto& [id, row] : EnergeRewTable::data)
        if (row) boxes.push_back(row->num);
    // Set before the skin test, so thresholds() has its answer even when the skin could not be
    // created.
    bounds_ = thresholdsOf(EnergeData::maxNum, boxes);
    if (!skin_) return;
    skin_->setName("briskMc");
    skin_->setMouseEnabled(false);
    auto energyBar = skin_->getChild<rt::DisplayObjectContainer>("energyBar");
    quiet(energyBar);
    quiet(skin_->getChildByName("nameTxt"));
    for (int i = 0; i < BARS; ++i)
        if (auto bar =
                energyBar ? energyBar->getChildByName("progressbar_" + std::to_string(i + 1)) : nullptr)
            bars_[i].setup(bar, BarAddTextProgress::TWEEN_TIME, BarAddTextProgress::DIRECTION_y);
    for (int i = 0; i < BOXES; ++i) {
        if (auto holder = skin_->getChild<rt::DisplayObjectContainer>(NUM_MCS[i])) {
            digits_[i] =
                std::make_unique<DigitalButting>(holder, true, [] { return PublicAsset::getBigGoldDigit(); });
            digits_[i]->setupPos(0, 0, DIGIT_WIDTH, 0);
        }
        if (auto box = skin_->getChild<rt::DisplayObjectContainer>(BOX_BTNS[i])) box->setMouseChildren(false);
        glows_[i] = rt::ClassRegistry::instance().create<rt::MovieClip>(GLOW_CLASS);
        quiet(glows_[i]);
        marks_[i] = rt::ClassRegistry::instance().create(MARK_CLASS);
        quiet(marks_[i]);
    }
    list_ = std::make_unique<BriskInfoList>(skin_->getChild<rt::DisplayObjectContainer>("infoListMc"));
    tips_ = std::make_shared<BriskInfoTips>();
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &BriskInfoFrame::onClick));
}

// Both the event listener and the touch are bound to this object, so they are detached before it
// goes.
BriskInfoFrame::~BriskInfoFrame() {
    if (showing_) listen(false);
    if (touch_) touch_->stop();
}

void BriskInfoFrame::listen(bool on) {
    EventManager::listen(EnergeData::UPDATA, rt::listener(this, &BriskInfoFrame::update), on);
}

void BriskInfoFrame::show() {
    auto host = parent_.lock();
    if (!skin_ || !host) return;
    // A repeated show() must not register the listener a second time.
    if (!showing_) listen(true);
    // Has to be true before the update() below, which returns at once while it is false.
    showing_ = true;
    drawNumbers();
    // Inserting at the index of helpMc pushes that part up by one, so it stays above the skin.
    if (auto help = host->getChildByName("helpMc"))
        host->addChildAt(skin_, host->getChildIndex(help.get()));
    else
        host->addChild(skin_);
    touch_->start();
    list_->startTouch();
    update();
}

void BriskInfoFrame::hide() {
    if (showing_) listen(false);
    showing_ = false;
    if (!skin_) return;
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    touch_->stop();
    list_->stopTouch();
    list_->hide();
    // Glows are stopped as well as detached. The next show() reaches drawBoxes(), which attaches
    // and plays them again for boxes that can be claimed.
    for (auto& glow : glows_) {
        if (!glow) continue;
        glow->stop();
        if (glow->parent()) glow->parent()->removeChild(glow.get());
    }
}

void BriskInfoFrame::align() {
    if (!skin_) return;
    skin_->setX(StageManager::width >> 1);
    skin_->setY(StageManager::height >> 1);
}

bool BriskInfoFrame::glowing(int box) const {
    // Box numbers start at 1. A glow has no flag of its own: it counts as on while it has a
    // parent.
    return box >= 1 && box <= BOXES && glows_[box - 1] && glows_[box - 1]->parent();
}

bool BriskInfoFrame::marked(int box) const {
    return box >= 1 && box <= BOXES && marks_[box - 1] && marks_[box - 1]->parent();
}

// The four box thresholds, from the highest down.
void BriskInfoFrame::drawNumbers() {
    // Index 0 holds the maximum and the last index holds 0, and neither is a box. With four boxes
    // there are six bounds and indexes 1 to 4 are drawn; with three, the size test leaves the
    // fourth number undrawn.
    for (int i = 0; i < BOXES; ++i)
        if (digits_[i] && static_cast<size_t>(i + 1) < bounds_.size() - 1) digits_[i]->setNum(bounds_[i + 1]);
}

void BriskInfoFrame::update(const rt::Value&) {
    if (!showing_) return;
    list_->update();
    if (auto name = skin_->getChild<rt::TextField>("nameTxt")) {
        name->setText(std::to_string(EnergeData::currNum) + "/" + std::to_string(EnergeData::maxNum));
        UiConfig::setTextFont(*name);
    }
    drawBar();
    drawBoxes();
}

void BriskInfoFrame::drawBar() {
    fill(std::make_shared<std::vector<Segment>>(segmentsOf(EnergeData::currNum, bounds_)), 0);
}

// One bar after another, each when the one below has filled.
void BriskInfoFrame::fill(std::shared_ptr<std::vector<Segment>> segments, size_t next) {
    if (next >= segments->size()) return;
    const Segment& s = (*segments)[next];
    if (s.bar < 1 || s.bar > BARS) return;
    // The callback holds the frame weakly, so a running bar does not keep it alive, and shares the
    // segments, which must outlast this call.
    std::weak_ptr<BriskInfoFrame> self = std::static_pointer_cast<BriskInfoFrame>(shared_from_this());
    // Caps the raw value, so 60 points in a bar of 30 show as 30 of 30. std::clamp needs a maximum
    // that is not below 0, which the descending bounds ensure.
    bars_[s.bar - 1].setValue(std::clamp(s.value, 0.0, s.max), s.max, {}, false,
                              rt::Callback::lambda([self, segments, next](const rt::Value&) {
                                  if (auto frame = self.lock()) frame->fill(segments, next + 1);
                              }));
}

void BriskInfoFrame::drawBoxes() {
    for (int i = 0; i < BOXES; ++i) {
        auto button = skin_->getChild<rt::DisplayObjectContainer>(BOX_BTNS[i]);
        const auto row = EnergeRewTable::getTableVO(i + 1);
        if (!button || !row) continue;
        const auto refusal = EnergeData::getGetRewardInfo(*row);
        auto& glow = glows_[i];
        // An empty refusal means the box can be claimed now.
        if (!refusal) {
            if (glow) {
                button->addChild(glow);
                glow->play();
            }
            continue;
        }
        if (glow) {
            glow->stop();
            if (glow->parent()) glow->parent()->removeChild(glow.get());
        }
        auto& mark = marks_[i];
        if (!mark) continue;
        // The refusal's text tells the remaining states apart: the MSG_SHORT message takes the
        // mark off, and any other refusal puts it on.
        if (*refusal == LanguageConfig::getMsg(MSG_SHORT)) {
            if (mark->parent()) mark->parent()->removeChild(mark.get());
        } else {
            button->addChild(mark);
        }
    }
}

void BriskInfoFrame::onClick(const rt::Value& target) {
    // The tap may land on a descendant, so the walk climbs from it until a box name matches or the
    // skin is reached.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        for (int i = 0; i < BOXES; ++i) {
            if (at->name() != BOX_BTNS[i]) continue;
            const double scale = ViewManager::ALL_LAYER && ViewManager::ALL_LAYER->scaleX()
                                     ? ViewManager::ALL_LAYER->scaleX()
                                     : 1;
            // Global coordinates are divided by the layer's scale: at 0.5, a global x of 400
            // becomes 800. A missing layer or a scale of 0 counts as 1, which avoids dividing by
            // zero. The x comes from the box, the y from the finger.
            const rt::Point p = at->localToGlobal({0, 0});
            tips_->show(static_cast<int>(p.x / scale), static_cast<int>(touch_->stageY / scale),
                        EnergeRewTable::getTableVO(i + 1), true);
            return;
        }
    }
}
