/*
 * Drives the boss panel from events while it is shown. A change event leads to redraw, which reads
 * the current boss record afresh and sets name, fill and trailing fill from it, so the event's own
 * value isn't used. The picture takes a separate path: show asks IconLoad for it and onIcon puts
 * it in when it arrives. The name of the awaited event is kept in waiting_, which is empty when no
 * picture is pending.
 */
#include "game/view/fight/part2D/BossAvatar.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "game/Config.h"
#include "game/data/fight/FightData.h"
#include "game/data/fight/WorldBossData.h"
#include "game/view/fight/part3D/FightRole.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/IconLoad.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace fight {

namespace {

bool isBossFight() {
    return FightData::fightInfo && FightData::fightInfo->type == FightData::BOSS;
}

// In a boss-type fight the record from WorldBossData comes first; until that exists, the fight's
// own record fills in. The result is null when there is no fight info or it has no boss.
std::shared_ptr<FightRoleBaseVO> bossRecord() {
    if (isBossFight()) {
        auto vo = WorldBossData::getCurrBossVO();
        if (vo && vo->fightRoleBaseVO) return vo->fightRoleBaseVO;
    }
    return FightData::fightInfo ? FightData::fightInfo->bossBaseVO : nullptr;
}

}  // namespace

BossAvatar::BossAvatar(std::shared_ptr<rt::DisplayObjectContainer> parent) : parent_(parent) {
    picture_ = std::make_shared<rt::Bitmap>();
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(BOSS_BAR_MC);
    // Without a skin the object stays inert: show, hide, align and redraw each check for it.
    if (!skin_) return;
    skin_->setMouseEnabled(false);
    skin_->setMouseChildren(false);
    nameTxt_ = skin_->getChild<rt::TextField>("nameTxt");
    auto bar = skin_->getChild<rt::DisplayObjectContainer>("barMc");
    if (!bar) return;
    edgeMc_ = bar->getChildByName("edgeMc");
    fireMc_ = bar->getChild<rt::MovieClip>("fireMc");
    hpBar_.setup(bar->getChildByName("hpMc"));
    // Ten frames in milliseconds: at 30 frames a second 333, so the trailing fill gets 666.
    const int tenFrames = static_cast<int>(1000.0 / StageManager::frameRate * 10);
    followBar_.setup(bar->getChildByName("followMc"), 2 * tenFrames);
    align();
}

BossAvatar::~BossAvatar() {
    EventManager::removeEventListener(FightRole::UPDATA_BOSS_AVATAR, rt::listener(this, &BossAvatar::redraw));
    EventManager::removeEventListener(WorldBossData::BOSS_HP_UPDATE, rt::listener(this, &BossAvatar::redraw));
    // A picture may still be on its way, and its callback must not outlive this object.
    if (!waiting_.empty())
        EventManager::removeEventListener(waiting_, rt::listener(this, &BossAvatar::onIcon));
}

void BossAvatar::show() {
    auto host = parent_.lock();
    if (!host || !skin_) return;
    EventManager::addEventListener(FightRole::UPDATA_BOSS_AVATAR, rt::listener(this, &BossAvatar::redraw));
    if (isBossFight())
        EventManager::addEventListener(WorldBossData::BOSS_HP_UPDATE,
                                       rt::listener(this, &BossAvatar::redraw));
    host->addChild(skin_);
    if (fireMc_) fireMc_->play();
    // The picture is the fight's own boss record's, also in a world boss
    // fight, where the bar reads the common pool.
    if (const auto& own = FightData::fightInfo ? FightData::fightInfo->bossBaseVO : nullptr) {
        // A picture from an earlier show may still be awaited; dropping that listener keeps it
        // from landing on this boss.
        if (!waiting_.empty())
            EventManager::removeEventListener(waiting_, rt::listener(this, &BossAvatar::onIcon));
        const std::string url = UiConfig::FIGHT_ICON_URL + std::to_string(own->icon) + Config::ICON_TYPE;
        waiting_ = IconLoad::eventOf(url);
        // Listening starts before the load is asked for, so that an answer given during the call
        // isn't missed.
        EventManager::addEventListener(waiting_, rt::listener(this, &BossAvatar::onIcon));
        IconLoad::loadData(url);
    }
    // Fills the panel at once instead of waiting for the first change event.
    redraw();
}

void BossAvatar::hide() {
    EventManager::removeEventListener(FightRole::UPDATA_BOSS_AVATAR, rt::listener(this, &BossAvatar::redraw));
    // Removed whatever the fight's type, since fightInfo may have changed since show. A pending
    // picture is left to arrive.
    EventManager::removeEventListener(WorldBossData::BOSS_HP_UPDATE, rt::listener(this, &BossAvatar::redraw));
    if (!skin_) return;
    if (auto* owner = skin_->parent()) owner->removeChild(skin_.get());
    if (fireMc_) fireMc_->stop();
}

void BossAvatar::align() {
    if (!skin_) return;
    // Half a stage right and half a stage up from the parent's origin: on a 960 by 640 stage, x =
    // 480 and y = -320.
    skin_->setX(StageManager::width >> 1);
    skin_->setY(-(StageManager::height >> 1));
}

void BossAvatar::redraw(const rt::Value&) {
    const auto record = bossRecord();
    if (!record || !skin_) return;
    if (nameTxt_) {
        nameTxt_->setText(record->name());
        UiConfig::setTextFont(*nameTxt_);
    }
    // The cast avoids integer division, which would turn 450 of 1000 into 0 instead of 0.45. A
    // maximum of 0 gives an empty bar.
    const double fraction = record->maxHp > 0 ? static_cast<double>(record->hp) / record->maxHp : 0;
    hpBar_.setProgress(fraction);
    // Read after setProgress, so the edge takes the fill's new position.
    if (edgeMc_ && hpBar_.barDisplayObject) edgeMc_->setX(hpBar_.barDisplayObject->x());
    followBar_.setProgress(fraction);
}

void BossAvatar::onIcon(const rt::Value& bitmap) {
    // The listener serves one picture only; it must be removed before waiting_ is cleared, as that
    // holds the event's name.
    EventManager::removeEventListener(waiting_, rt::listener(this, &BossAvatar::onIcon));
    waiting_.clear();
    picture_->setBitmapData(bitmap.native<rt::BitmapData>());
    picture_->setSmoothing(true);
    if (auto holder = skin_->getChild<rt::DisplayObjectContainer>("avatarMc")) holder->addChild(picture_);
}

}  // namespace fight
