#include "game/view/boss/BossAvatar.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "game/Config.h"
#include "game/data/fight/WorldBossData.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/IconLoad.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

BossAvatar::BossAvatar(std::shared_ptr<rt::DisplayObjectContainer> parent,
                       std::shared_ptr<rt::DisplayObjectContainer> part)
    : parent_(parent), part_(std::move(part)) {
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
    followBar_.setup(bar->getChildByName("followMc"), 2 * tenFrames);
}

BossAvatar::~BossAvatar() {
    EventManager::removeEventListener(WorldBossData::BOSS_HP_UPDATE, rt::listener(this, &BossAvatar::onHp));
    if (!waiting_.empty())
        EventManager::removeEventListener(waiting_, rt::listener(this, &BossAvatar::onIcon));
}

void BossAvatar::show() {
    auto host = parent_.lock();
    if (!host || !part_) return;
    EventManager::addEventListener(WorldBossData::BOSS_HP_UPDATE, rt::listener(this, &BossAvatar::onHp));
    host->addChild(part_);
    if (fireMc_) fireMc_->play();
    auto vo = WorldBossData::getCurrBossVO();
    if (vo && vo->fightRoleBaseVO) loadIcon(vo->fightRoleBaseVO->icon);
    draw();
}

void BossAvatar::hide() {
    EventManager::removeEventListener(WorldBossData::BOSS_HP_UPDATE, rt::listener(this, &BossAvatar::onHp));
    if (!part_) return;
    if (auto* owner = part_->parent()) owner->removeChild(part_.get());
    if (fireMc_) fireMc_->stop();
}

void BossAvatar::align() {
    if (!part_) return;
    part_->setX(StageManager::width >> 1);
    part_->setY(-(StageManager::height >> 1));
}

void BossAvatar::draw() {
    auto vo = WorldBossData::getCurrBossVO();
    const auto fighter = vo ? vo->fightRoleBaseVO : nullptr;
    if (!fighter) return;
    if (nameTxt_) {
        nameTxt_->setText(fighter->name());
        UiConfig::setTextFont(*nameTxt_);
    }
    const double fraction = fighter->maxHp > 0 ? static_cast<double>(fighter->hp) / fighter->maxHp : 0;
    hpBar_.setProgress(fraction);
    if (edgeMc_ && hpBar_.barDisplayObject) edgeMc_->setX(hpBar_.barDisplayObject->x());
    followBar_.setProgress(fraction);
}

void BossAvatar::loadIcon(int icon) {
    if (!waiting_.empty())
        EventManager::removeEventListener(waiting_, rt::listener(this, &BossAvatar::onIcon));
    const std::string url = UiConfig::FIGHT_ICON_URL + std::to_string(icon) + Config::ICON_TYPE;
    waiting_ = IconLoad::eventOf(url);
    EventManager::addEventListener(waiting_, rt::listener(this, &BossAvatar::onIcon));
    IconLoad::loadData(url);
}

void BossAvatar::onIcon(const rt::Value& bitmap) {
    EventManager::removeEventListener(waiting_, rt::listener(this, &BossAvatar::onIcon));
    waiting_.clear();
    picture_->setBitmapData(bitmap.native<rt::BitmapData>());
    picture_->setSmoothing(true);
    if (!part_) return;
    // The picture frame inside the part, or the part itself when it has none.
    auto holder = part_->getChild<rt::DisplayObjectContainer>("avatarMc");
    (holder ? holder : part_)->addChild(picture_);
}
