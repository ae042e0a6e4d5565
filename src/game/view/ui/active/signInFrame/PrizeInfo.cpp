/*
 * Draws the row of continuous sign-in prizes from LoginContinuousTable and SignInData and answers
 * taps on its slots. The constructor finds the skin's parts by name and prepares the digits and
 * marks once; show() fills them in and starts listening for UPDATA_NUM, which SignInFrame
 * dispatches when a sign-in is answered and which runs drawMarks() again. hide() and the
 * destructor undo the listening and stop the touch. Without a skin the object stays inert, because
 * show() returns at once.
 */
#include "game/view/ui/active/signInFrame/PrizeInfo.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "game/data/signIn/SignInData.h"
#include "game/data/table/signIn/LoginContinuousTable.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/active/briskInfoFrame/BriskInfoTips.h"
#include "game/view/ui/active/signInFrame/SignInFrame.h"
#include "game/view/ui/base/DigitalButting.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

// Takes a part out of tap handling, so digits and marks don't become the target in place of the
// slot. The casts are separate because an interactive object need not be a container; a null part
// fails both and is left alone.
void quiet(const std::shared_ptr<rt::DisplayObject>& part) {
    if (auto interactive = std::dynamic_pointer_cast<rt::InteractiveObject>(part))
        interactive->setMouseEnabled(false);
    if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part)) box->setMouseChildren(false);
}

}  // namespace

// The counts must ascend, since the scan stops at the first one above the sign-ins. With counts
// {2, 5, 10} and 5 sign-ins, 2 and 5 pass and 10 stops it, giving 2; an equal count is thus
// received. Entries past SLOTS are ignored, and an empty table gives 0.
int PrizeInfo::receivedOf(const std::vector<int>& dayCounts, int continuousSign) {
    const int slots = std::min(static_cast<int>(dayCounts.size()), SLOTS);
    for (int i = 0; i < slots; ++i)
        if (dayCounts[i] > continuousSign) return i;
    return slots;
}

PrizeInfo::PrizeInfo(const std::shared_ptr<rt::DisplayObjectContainer>& skin) : skin_(skin) {
    if (!skin_) return;
    for (int i = 0; i < SLOTS; ++i) {
        if (auto slot = skin_->getChild<rt::DisplayObjectContainer>("prize_" + std::to_string(i)))
            slot->setMouseChildren(false);
        if (auto holder = skin_->getChild<rt::DisplayObjectContainer>(TIME_MCS[i])) {
            quiet(holder);
            auto times = rt::ClassRegistry::instance().create(TIMES_CLASS);
            if (times) {
                times->setX(DIGIT_WIDTH);
                holder->addChild(times);
            }
            digits_[i] =
                std::make_unique<DigitalButting>(holder, true, [] { return PublicAsset::getBigGoldDigit(); });
            // The digits exist only where the skin has the holder; drawCounts() skips a null
            // entry.
            digits_[i]->setupPos(0, 0, DIGIT_WIDTH, 0, times, DIGIT_WIDTH);
        }
        marks_[i] = rt::ClassRegistry::instance().create(MARK_CLASS);
        quiet(marks_[i]);
    }
    tips_ = std::make_shared<BriskInfoTips>();
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &PrizeInfo::onClick));
}

PrizeInfo::~PrizeInfo() {
    if (showing_)
        EventManager::listen(SignInFrame::UPDATA_NUM, rt::listener(this, &PrizeInfo::drawMarks), false);
    if (touch_) touch_->stop();
}

void PrizeInfo::show() {
    if (!skin_) return;
    // The flag keeps a repeated show() from registering the listener twice, and tells hide() and
    // the destructor whether there is one to remove.
    if (!showing_)
        EventManager::listen(SignInFrame::UPDATA_NUM, rt::listener(this, &PrizeInfo::drawMarks), true);
    showing_ = true;
    touch_->start();
    drawCounts();
    drawMarks();
}

void PrizeInfo::hide() {
    if (showing_)
        EventManager::listen(SignInFrame::UPDATA_NUM, rt::listener(this, &PrizeInfo::drawMarks), false);
    showing_ = false;
    if (touch_) touch_->stop();
}

void PrizeInfo::drawCounts() {
    const auto& days = LoginContinuousTable::dayArr;
    for (int i = 0; i < SLOTS; ++i) {
        if (!digits_[i]) continue;
        if (i < static_cast<int>(days.size())) {
            digits_[i]->setNum(days[i]);
            if (digits_[i]->endMc) digits_[i]->endMc->setVisible(true);
        } else {
            digits_[i]->clear();
            if (digits_[i]->endMc) digits_[i]->endMc->setVisible(false);
        }
    }
}

void PrizeInfo::drawMarks(const rt::Value&) {
    const int received = receivedOf(LoginContinuousTable::dayArr, SignInData::continuousSign);
    for (int i = 0; i < SLOTS; ++i) {
        auto& mark = marks_[i];
        if (!mark) continue;
        // Every mark comes off before the received ones go back on, so a count that has dropped
        // also clears its marks. marks_ keeps the clip alive while it has no parent.
        if (mark->parent()) mark->parent()->removeChild(mark.get());
        auto slot = skin_->getChild<rt::DisplayObjectContainer>("prize_" + std::to_string(i));
        if (i < received && slot) slot->addChild(mark);
    }
}

bool PrizeInfo::marked(int slot) const {
    return slot >= 0 && slot < SLOTS && marks_[slot] && marks_[slot]->parent();
}

void PrizeInfo::onClick(const rt::Value& target) {
    // Climbs from the touched object to the slot that contains it, stopping at the row's own skin.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        for (int i = 0; i < SLOTS; ++i) {
            if (at->name() != "prize_" + std::to_string(i)) continue;
            const auto& rows = LoginContinuousTable::data;
            if (i >= static_cast<int>(rows.size()) || !rows[i]) return;
            // Stage points are divided by the layer's scale to get layer coordinates: at scale
            // 0.5, a stage x of 200 becomes 400. A missing layer or a zero scale counts as 1,
            // which avoids a division by zero.
            const double scale = ViewManager::ALL_LAYER && ViewManager::ALL_LAYER->scaleX()
                                     ? ViewManager::ALL_LAYER->scaleX()
                                     : 1;
            const rt::Point p = at->localToGlobal({0, 0});
            tips_->show(static_cast<int>(p.x / scale), static_cast<int>(touch_->stageY / scale), rows[i],
                        true);
            return;
        }
    }
}
