/*
 * Drives a boss's bars, name and picture on a skin part whose children are looked up once in the
 * constructor; a child the skin lacks leaves its pointer null and its step is skipped. draw pushes
 * one HP fraction into both fills, while the picture comes separately: loadPicture registers a
 * listener under waiting_, and onPicture fills the bitmap when that event comes. waiting_ holds at
 * most one event, and stopWaiting clears it together with its listener.
 */
#include "game/view/fight/overlay/BossBarPanel.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "game/Config.h"
#include "game/data/vo/FightRoleBaseVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/IconLoad.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

BossBarPanel::BossBarPanel(std::shared_ptr<rt::DisplayObjectContainer> part) : part_(std::move(part)) {
    picture_ = std::make_shared<rt::Bitmap>();
    if (!part_) return;
    part_->setMouseEnabled(false);
    part_->setMouseChildren(false);
    nameTxt_ = part_->getChild<rt::TextField>("nameTxt");
    auto bar = part_->getChild<rt::DisplayObjectContainer>("barMc");
    if (!bar) return;
    edgeMc_ = bar->getChildByName("edgeMc");
    fireMc_ = bar->getChild<rt::MovieClip>("fireMc");
    hpBar_.setup(bar->getChildByName("hpMc"));
    // Twenty frame times, each cut to whole milliseconds as ten frames are.
    const int tenFrames = static_cast<int>(1000.0 / StageManager::frameRate * 10);
    // At 30 frames a second ten frames are 333.33 ms, cut to 333, so the trailing fill takes 666
    // ms.
    followBar_.setup(bar->getChildByName("followMc"), 2 * tenFrames);
}

BossBarPanel::~BossBarPanel() {
    stopWaiting();
}

void BossBarPanel::showIn(rt::DisplayObjectContainer& host) {
    if (!part_) return;
    host.addChild(part_);
    if (fireMc_) fireMc_->play();
}

void BossBarPanel::remove() {
    if (!part_) return;
    // A part that is not shown has no parent, so a second call removes nothing.
    if (auto* owner = part_->parent()) owner->removeChild(part_.get());
    if (fireMc_) fireMc_->stop();
}

void BossBarPanel::alignTopRight() {
    if (!part_) return;
    part_->setX(StageManager::width >> 1);
    part_->setY(-(StageManager::height >> 1));
}

void BossBarPanel::draw(const FightRoleBaseVO& record) {
    if (!part_) return;
    if (nameTxt_) {
        nameTxt_->setText(record.name());
        UiConfig::setTextFont(*nameTxt_);
    }
    // 300 HP of 1200 gives 0.25, which puts a 400 wide fill 300 to the right of its full position.
    const double fraction = record.maxHp > 0 ? static_cast<double>(record.hp) / record.maxHp : 0;
    hpBar_.setProgress(fraction);
    // Read after setProgress, so that the edge takes the fill's new place and not the one before
    // the hit.
    if (edgeMc_ && hpBar_.barDisplayObject) edgeMc_->setX(hpBar_.barDisplayObject->x());
    followBar_.setProgress(fraction);
}

void BossBarPanel::loadPicture(int icon) {
    // Drops an earlier request first, so a picture asked for before cannot arrive late and replace
    // this one.
    stopWaiting();
    const std::string url = UiConfig::FIGHT_ICON_URL + std::to_string(icon) + Config::ICON_TYPE;
    waiting_ = IconLoad::eventOf(url);
    // The listener goes in before loadData, which answers a cached picture within the call.
    EventManager::addEventListener(waiting_, rt::listener(this, &BossBarPanel::onPicture));
    IconLoad::loadData(url);
}

void BossBarPanel::stopWaiting() {
    if (waiting_.empty()) return;
    EventManager::removeEventListener(waiting_, rt::listener(this, &BossBarPanel::onPicture));
    waiting_.clear();
}

void BossBarPanel::onPicture(const rt::Value& bitmap) {
    stopWaiting();
    picture_->setBitmapData(bitmap.native<rt::BitmapData>());
    picture_->setSmoothing(true);
    if (!part_) return;
    auto holder = part_->getChild<rt::DisplayObjectContainer>("avatarMc");
    (holder ? holder : part_)->addChild(picture_);
}
