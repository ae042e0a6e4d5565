/*
 * Fills the column of sign-in entries from the current month's rows and keeps one shared light on
 * the chosen entry. update redraws the entries and dispatches SELECT for the target row; a click
 * does the same for the entry touched, provided it holds a row. Both send a zero-based index,
 * while the entry clips are numbered from 1. Dragging hides the light and passes the distance to
 * the TouchScroll base.
 */
#include "game/view/ui/active/rewardFrame/SignInPrizeList.h"

#include <charconv>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/util/TimeUtils.h"
#include "game/data/signIn/SignInData.h"
#include "game/data/table/signIn/SignInTable.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/active/rewardFrame/SignInIcon.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/loop/Clock.h"

namespace {

constexpr std::string_view ENTRY_PREFIX = "icon_";

// The entry number of a part named "icon_" and a number; 0 for any other.
int entryOf(const std::string& name) {
    const auto at = name.find(ENTRY_PREFIX);
    if (at == std::string::npos) return 0;
    int n = 0;
    const char* from = name.data() + at + ENTRY_PREFIX.size();
    // Without digits after the prefix, from_chars leaves n at 0: "icon_7" gives 7, "icon_x" gives
    // 0.
    std::from_chars(from, name.data() + name.size(), n);
    return n;
}

}  // namespace

SignInPrizeList::SignInPrizeList(std::shared_ptr<rt::DisplayObjectContainer> listMc)
    : skin_(std::move(listMc)) {
    if (!skin_) return;
    auto contentMc = skin_->getChild<rt::DisplayObjectContainer>("contentMc");
    // An entry is added even when its clip is missing, as SignInIcon accepts a null skin. Entry
    // number n thus stays at place n - 1, which onClick relies on.
    for (int k = 1; k <= ENTRIES; ++k) {
        auto entry = contentMc ? contentMc->getChild<rt::DisplayObjectContainer>(std::string(ENTRY_PREFIX) +
                                                                                 std::to_string(k))
                               : nullptr;
        entries_.push_back(std::make_unique<SignInIcon>(entry));
    }
    light_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(PublicAsset::iconSelected());
    // The light lies on top of an entry and must not take its touches.
    if (light_) light_->setMouseEnabled(false);
    if (contentMc) setup(contentMc, DIR_Y, skin_->getChild<rt::DisplayObject>("maskMc"));
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &SignInPrizeList::onClick));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &SignInPrizeList::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &SignInPrizeList::onMoveEnd));
}

SignInPrizeList::~SignInPrizeList() {
    if (touch_) touch_->stop();
}

void SignInPrizeList::startTouch() {
    if (touch_) touch_->start();
}

void SignInPrizeList::stopTouch() {
    if (touch_) touch_->stop();
}

void SignInPrizeList::removeLight() {
    lit_ = nullptr;
    if (light_ && light_->parent()) light_->parent()->removeChild(light_.get());
}

// There is a single light, so adding it to a new entry takes it away from the one before.
void SignInPrizeList::putLight(const SignInIcon& entry) {
    if (!light_ || !entry.skin) return;
    lit_ = const_cast<SignInIcon*>(&entry);
    auto holder = entry.skin->getChild<rt::DisplayObjectContainer>("iconMc");
    (holder ? holder : entry.skin)->addChild(light_);
    light_->setVisible(true);
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(light_)) clip->play();
}

void SignInPrizeList::update() {
    // Taken off first because no entry may be lit afterwards, as when today is already signed.
    removeLight();
    const rt::Calendar date = rt::Clock::local(TimeUtils::getTime());
    const SignInTable::Rows* rows = SignInTable::getList(date.year, date.month);
    // The -1 is never compared with a row: without rows the loop hides each entry.
    const int goal = rows ? SignInData::getTargetNum(*rows) : -1;
    for (size_t k = 0; k < entries_.size(); ++k) {
        SignInIcon& entry = *entries_[k];
        if (!rows || k >= rows->size()) {
            entry.hide();
            continue;
        }
        entry.update((*rows)[k], goal);
        if (entry.lit) putLight(entry);
        // Tested apart from lit: after today's sign-in the row just earned fills the detail
        // without taking the light.
        if (entry.isTarget) EventManager::dispatchEvent(SELECT, static_cast<int>(k));
    }
}

void SignInPrizeList::onClick(const rt::Value& target) {
    // Climbs from the touched part to the first ancestor with an entry name; other names give 0
    // and are passed over.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const int n = entryOf(at->name());
        if (n < 1 || n > ENTRIES) continue;
        SignInIcon& entry = *entries_[n - 1];
        // A hidden entry holds no row, so there is nothing to select.
        if (!entry.tableVO) return;
        putLight(entry);
        EventManager::dispatchEvent(SELECT, n - 1);
        return;
    }
}

// The light stops while the column moves and comes back when it settles.
void SignInPrizeList::onMove(const rt::Value&) {
    if (light_) light_->setVisible(false);
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(light_)) clip->stop();
    // The distance is measured from where the touch began, not from the last move: a drag from y
    // 300 up to 260 passes 40.
    move(touch_->startY - touch_->stageY);
}

void SignInPrizeList::onMoveEnd(const rt::Value&) {
    moveEnd();
    // If removeLight has run, lit_ is null and the light stays hidden.
    if (!lit_ || !light_) return;
    light_->setVisible(true);
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(light_)) clip->play();
}
