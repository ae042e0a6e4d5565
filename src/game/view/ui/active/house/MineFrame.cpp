/*
 * Shows one mine on a card and counts its hold down at each time tick. update() takes the mine,
 * finds its table row by level, writes the texts that stay fixed and joins the clock. onTime()
 * works out the time left and the silver from the start of the hold at each tick, so a missed tick
 * causes no drift, and hands an expired mine to MineData::cleanMine(). timing_ must match whether
 * the clock listener is on, so the two change together.
 */
#include "game/view/ui/active/house/MineFrame.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/progressBar/BaseProgressBar.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/MineData.h"
#include "game/data/table/MineTable.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int LAND_MSG = 815;
constexpr int SILVER_YIELD_MSG = 816;
constexpr int PER_MINUTE_MSG = 1245;
constexpr int CURRENT_MSG = 1246;

}  // namespace

MineFrame::MineFrame(std::shared_ptr<rt::DisplayObjectContainer> skin) : skin_(std::move(skin)) {
    // A card without a skin stays empty: touch_ and bar_ remain null, and the public methods test
    // for that.
    if (!skin_) return;
    skin_->setMouseEnabled(false);
    for (const char* quiet : {"iconMc", "mineLvTxt", "nameTxt", "numTxt", "proudceNameTxt", "curProduceTxt",
                              "curNumTxt", "leaveTimeBar"})
        if (auto part = skin_->getChild<rt::InteractiveObject>(quiet)) part->setMouseEnabled(false);
    if (auto holder = skin_->getChild<rt::DisplayObjectContainer>("leaveTimeBar")) {
        holder->setMouseChildren(false);
        bar_ = std::make_unique<BaseProgressBar>();
        bar_->setup(holder->getChild<rt::DisplayObject>("bar"));
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &MineFrame::onClick));
    // The card stays unseen until update() gives it a mine.
    skin_->setVisible(false);
}

MineFrame::~MineFrame() {
    if (touch_) touch_->stop();
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &MineFrame::onTime));
}

int MineFrame::yielded(const MineTableVO& row, double heldSeconds) {
    // The part of a minute is dropped: 150 seconds make 2 minutes, which at 20 per minute yield
    // 40.
    const int minutes = static_cast<int>(std::floor(std::trunc(heldSeconds) / 60));
    return minutes * row.minuteYield;
}

// Needs a skin, which the callers have tested; a field missing from it is passed over.
void MineFrame::write(const char* part, const std::string& text) {
    if (auto field = skin_->getChild<rt::TextField>(part)) {
        field->setText(text);
        UiConfig::setTextFont(*field);
    }
}

// Only turns the touch on. update() makes the card visible, so an unfilled card isn't seen.
void MineFrame::show() {
    if (touch_) touch_->start();
}

void MineFrame::hide() {
    if (touch_) touch_->stop();
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &MineFrame::onTime));
    // Without this reset the next update() would take the clock listener to be on and the card
    // would stand still.
    timing_ = false;
    if (skin_) skin_->setVisible(false);
}

void MineFrame::update(std::shared_ptr<MineVO> vo) {
    mine = std::move(vo);
    if (!skin_ || !mine) return hide();
    const auto found = MineTable::data.find(mine->lv);
    // An unknown level leaves row_ null; the yield then shows as 0 and the hold counts as having
    // no length.
    row_ = found != MineTable::data.end() ? found->second : nullptr;
    skin_->setVisible(true);
    const BaseRoleVO* owner = mine->baseRole.get();
    if (auto icon = skin_->getChild<rt::MovieClip>("iconMc"))
        icon->gotoAndStop(owner ? std::max(1, owner->gangId) : 1);
    write("mineLvTxt", "Lv." + std::to_string(mine->lv));
    write("nameTxt", (owner ? owner->name : std::string()) + LanguageConfig::getMsg(LAND_MSG) + " (" +
                         std::to_string(owner ? owner->regX : 0) + "," +
                         std::to_string(owner ? owner->regY : 0) + ")");
    write("numTxt",
          "+" + std::to_string(row_ ? row_->minuteYield : 0) + "/" + LanguageConfig::getMsg(PER_MINUTE_MSG));
    write("proudceNameTxt", LanguageConfig::getMsg(SILVER_YIELD_MSG));
    write("curProduceTxt", LanguageConfig::getMsg(CURRENT_MSG));
    // update() runs again at each redraw of the window, and the flag keeps the listener from being
    // added twice.
    if (!timing_)
        EventManager::addEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &MineFrame::onTime));
    timing_ = true;
    // Fills the time and silver at once instead of at the next tick.
    onTime(rt::Value::null());
}

void MineFrame::onTime(const rt::Value&) {
    if (!mine || !skin_) return;
    const double now = TimeUtils::getTime() / 1000;
    const int loseTime = row_ ? row_->loseTime : 0;
    // A hold begun at 1000 and lasting 3600 has 600 seconds left at 4000. The bar then stands at a
    // sixth, and the silver is that of 50 minutes.
    const int left = static_cast<int>(std::trunc(mine->attTime + loseTime - now));
    if (left <= 0) {
        write("curNumTxt", "0");
        EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &MineFrame::onTime));
        // The card leaves the clock before cleanMine() is called, so an update() that follows from
        // that call finds timing_ false and can join again.
        timing_ = false;
        const int key = mine->baseRole ? mine->baseRole->uid : 0;
        MineData::cleanMine(key);
        return;
    }
    if (auto holder = skin_->getChild<rt::DisplayObjectContainer>("leaveTimeBar"))
        if (auto txt = holder->getChild<rt::TextField>("txt")) {
            txt->setText(TimeUtils::getTimeFormat(left));
            UiConfig::setTextFont(*txt);
        }
    // The test guards the division, since loseTime is 0 without a row.
    if (bar_) bar_->setFastProgress(loseTime > 0 ? static_cast<double>(left) / loseTime : 0);
    write("curNumTxt", std::to_string(row_ ? yielded(*row_, now - mine->attTime) : 0));
}

void MineFrame::onClick(const rt::Value& target) {
    auto* at = target.native<rt::DisplayObject>().get();
    if (!at || at->name() != "closeBtn1" || !mine || !mine->baseRole) return;
    // The key is copied, so the answer applies to the mine that was tapped even if the card holds
    // another one by then, and the callback doesn't need the card to live on.
    const int key = mine->baseRole->uid;
    NormalWarn::show(LanguageConfig::getMsg(GIVE_UP_MSG), [key](bool ok, std::optional<bool>) {
        if (ok) MineData::delMine(key);
    });
}
