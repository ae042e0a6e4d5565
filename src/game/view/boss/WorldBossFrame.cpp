/*
 * Runs the world boss screen in two phases that share the TIME_UPDATE tick. show() raises the
 * fence and starts onWaitTick, which draws the countdown and its bar; once the wait is over, that
 * tick takes itself off, drops the fence and calls drawRank(), which starts onEndTick for the time
 * left. Until onSkin has built the parts, show() does no more than set shown_. hide() undoes both
 * phases, since it can come during either.
 */
#include "game/view/boss/WorldBossFrame.h"

#include <algorithm>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/gpu/Sprite3D.h"
#include "engine/manager/TimeManager.h"
#include "engine/manager/UiLoader.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/Config.h"
#include "game/data/fight/WorldBossData.h"
#include "game/data/player/ChatData.h"
#include "game/view/ViewManager.h"
#include "game/view/boss/BossAvatar.h"
#include "game/view/boss/UpFrame.h"
#include "game/view/game/active/ActiveLayer3d.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

// Walks from the tapped object up to the skin, so a tap on something inside the button still
// counts as the button. The result is empty when the target is null or nothing below the skin
// bears the name.
std::string_view buttonOf(const rt::DisplayObject* object, const rt::DisplayObject* skin) {
    for (const rt::DisplayObject* at = object; at && at != skin; at = at->parent())
        if (at->name() == "upBtn") return at->name();
    return {};
}

// The line is set as HTML text, so the name is escaped before setColor adds markup; the other way
// round the tags would be escaped too. Ranks 1 to 3 take TOP_COLOR for their number, 4 and up
// RANK_COLOR, while the name takes its camp's colour if there is one.
std::string rankLine(int rank, const BossVO::Harm& entry) {
    const std::string_view color = rank <= 3 ? WorldBossFrame::TOP_COLOR : WorldBossFrame::RANK_COLOR;
    std::string name = StringUtil::escapeHtml(entry.first->name);
    const std::string camp = ChatData::getCampColor(entry.first->camp);
    if (!camp.empty()) name = StringUtil::setColor(name, camp);
    return StringUtil::setColor(std::to_string(rank) + ".", color) + name;
}

// Goes through rt::Value because std::to_string on a double prints six decimals, 1500 as
// 1500.000000.
std::string number(double v) {
    return rt::Value(v).toString();
}

}  // namespace

std::string WorldBossFrame::skinUrl() {
    return Config::ASSET_UI_URL + "boss.skn";
}

WorldBossFrame::WorldBossFrame() {
    setName("worldBoss");
    // Listens before it loads, so a result announced during load() itself is still heard.
    EventManager::addEventListener(UiLoader::eventOf(skinUrl()), rt::listener(this, &WorldBossFrame::onSkin));
    UiLoader::load(skinUrl());
}

// The callbacks are bound to this object, so whatever may still be registered comes off the hub
// here, whichever phase the screen was in.
WorldBossFrame::~WorldBossFrame() {
    EventManager::removeEventListener(UiLoader::eventOf(skinUrl()),
                                      rt::listener(this, &WorldBossFrame::onSkin));
    EventManager::removeEventListener(TimeManager::TIME_UPDATE,
                                      rt::listener(this, &WorldBossFrame::onWaitTick));
    EventManager::removeEventListener(TimeManager::TIME_UPDATE,
                                      rt::listener(this, &WorldBossFrame::onEndTick));
    EventManager::removeEventListener(WorldBossData::BOSS_HARM_UPDATE,
                                      rt::listener(this, &WorldBossFrame::onHarm));
    EventManager::removeEventListener(WorldBossData::BOSS_OUT_FRAME,
                                      rt::listener(this, &WorldBossFrame::onOut));
    if (touch_) touch_->stop();
}

void WorldBossFrame::onSkin(const rt::Value& ok) {
    EventManager::removeEventListener(UiLoader::eventOf(skinUrl()),
                                      rt::listener(this, &WorldBossFrame::onSkin));
    // After a failed load, or a skin class that can't be created, skin_ stays null: the listener
    // is already gone, and later show() calls only set shown_.
    if (ok.toBool()) skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    if (!skin_) return;
    startMc_ = skin_->getChild<rt::DisplayObjectContainer>("startMc");
    rankListMc_ = skin_->getChild<rt::DisplayObjectContainer>("rankListMc");
    avatar_ = std::make_shared<BossAvatar>(skin_, skin_->getChild<rt::DisplayObjectContainer>("avatarMc"));
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &WorldBossFrame::onClick));
    // Made once and kept by this member; show() and removeFence() only attach and detach it.
    fence_ = std::make_shared<Sprite3D>();
    fence_->setupUrl(Config::ASSET_URL + std::string(FENCE_URL));
    fence_->x = FENCE_X;
    fence_->y = FENCE_Y;
    align();
    // Shown while the skin was still loading: the screen comes up now.
    if (shown_) {
        // The earlier show() returned at its skin test and registered nothing, so this full run
        // adds no listener twice.
        shown_ = false;
        show();
    }
}

void WorldBossFrame::show() {
    shown_ = true;
    if (!skin_) return;
    EventManager::addEventListener(WorldBossData::BOSS_HARM_UPDATE,
                                   rt::listener(this, &WorldBossFrame::onHarm));
    EventManager::addEventListener(WorldBossData::BOSS_OUT_FRAME, rt::listener(this, &WorldBossFrame::onOut));
    touch_->start();
    addChild(skin_);
    avatar_->show();
    // Held for the whole showing, so both countdowns keep to the same boss, while drawRank() asks
    // for the current one each time.
    bossVO_ = WorldBossData::getCurrBossVO();
    // The waiting phase: the fence keeps the player below it until the wait
    // is over, which the first tick may find already passed.
    WorldBossData::isWaiting = true;
    if (ActiveLayer3d::instance && ActiveLayer3d::instance->bossBuilding && !fence_->parent())
        ActiveLayer3d::instance->bossBuilding->addChild(fence_);
    // hide() leaves the ranking in the skin, so a second showing has to take it out before it
    // waits again.
    if (rankListMc_ && rankListMc_->parent()) skin_->removeChild(rankListMc_.get());
    EventManager::addEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &WorldBossFrame::onWaitTick));
    // Comes after the listener is added: if the wait is already over, this call removes the
    // listener again, which would do nothing the other way round.
    onWaitTick();
}

void WorldBossFrame::hide() {
    shown_ = false;
    if (auto* owner = parent()) owner->removeChild(this);
    if (!skin_) return;
    EventManager::removeEventListener(WorldBossData::BOSS_HARM_UPDATE,
                                      rt::listener(this, &WorldBossFrame::onHarm));
    EventManager::removeEventListener(WorldBossData::BOSS_OUT_FRAME,
                                      rt::listener(this, &WorldBossFrame::onOut));
    EventManager::removeEventListener(TimeManager::TIME_UPDATE,
                                      rt::listener(this, &WorldBossFrame::onWaitTick));
    EventManager::removeEventListener(TimeManager::TIME_UPDATE,
                                      rt::listener(this, &WorldBossFrame::onEndTick));
    touch_->stop();
    avatar_->hide();
    removeFence();
}

void WorldBossFrame::align() {
    if (!skin_) return;
    skin_->setX(StageManager::width >> 1);
    skin_->setY(StageManager::height >> 1);
    if (avatar_) avatar_->align();
    // Parts are placed from the skin's origin, the middle of the stage. On a 960 x 640 stage the
    // skin sits at (480, 320) and the panels at (480, -188), which is the right edge, 132 below
    // the top.
    const double x = StageManager::width >> 1;
    const double y = -(StageManager::height >> 1) + PANEL_GAP_Y;
    for (const auto& panel : {startMc_, rankListMc_}) {
        if (!panel) continue;
        panel->setX(x);
        panel->setY(y);
    }
    if (auto up = skin_->getChildByName("upBtn")) {
        up->setX(-(StageManager::width >> 1));
        up->setY(0);
    }
}

void WorldBossFrame::onClick(const rt::Value& target) {
    if (buttonOf(target.native<rt::DisplayObject>().get(), skin_.get()) == "upBtn")
        PopupLayer::show(FrameClass::of<UpFrame>());
}

// A time left of 0 still belongs to the wait; the ranking comes with the first tick past waitTime.
void WorldBossFrame::onWaitTick(const rt::Value&) {
    if (!bossVO_) return;
    const int now = WorldBossData::now();
    const int left = bossVO_->waitTime - now;
    if (left >= 0) {
        // Index 0 puts the countdown behind the skin's other children. The parent test keeps it
        // from being added again on each tick.
        if (startMc_ && !startMc_->parent()) skin_->addChildAt(startMc_, 0);
        if (auto txt = startMc_ ? startMc_->getChild<rt::TextField>("txt") : nullptr) {
            txt->setText(TimeUtils::getTimeFormat(left));
            UiConfig::setTextFont(*txt);
        }
        // With startTime 1000, waitTime 1300 and now 1075, the bar stands at 75 / 300 = 0.25. An
        // empty span counts as full instead of dividing by zero, and the clamp holds a clock
        // before startTime at 0.
        const double span = bossVO_->waitTime - bossVO_->startTime;
        const double passed = span > 0 ? (now - bossVO_->startTime) / span : 1;
        if (auto timeBar = startMc_ ? startMc_->getChild<rt::DisplayObjectContainer>("timeBar") : nullptr)
            if (auto bar = timeBar->getChildByName("bar")) bar->setScaleX(std::clamp(passed, 0.0, 1.0));
        return;
    }
    removeFence();
    EventManager::removeEventListener(TimeManager::TIME_UPDATE,
                                      rt::listener(this, &WorldBossFrame::onWaitTick));
    if (startMc_ && startMc_->parent()) skin_->removeChild(startMc_.get());
    drawRank();
}

// Entry 0 of the harm list is the player's own damage and entries 1 and up are the ranking, so
// entry i goes to row tile_i. With four entries, rows 1 to 3 are filled and 4 to 10 hidden.
void WorldBossFrame::drawRank() {
    if (!skin_ || !rankListMc_) return;
    skin_->addChild(rankListMc_);
    // The ranking board stays under the portrait, as the portrait sits on top.
    if (auto avatar = skin_->getChildByName("avatarMc"))
        skin_->setChildIndex(avatar.get(), skin_->numChildren() - 1);
    const auto vo = WorldBossData::getCurrBossVO();
    const std::vector<BossVO::Harm> empty;
    const auto& harm = vo ? vo->harmData : empty;
    int count = 0;
    for (size_t i = 1; i < harm.size(); ++i) {
        auto row = rankListMc_->getChild<rt::DisplayObjectContainer>("tile_" + std::to_string(i));
        if (!row) continue;
        if (auto txt = row->getChild<rt::TextField>("nameTxt")) {
            txt->setHtmlText(rankLine(static_cast<int>(i), harm[i]));
            UiConfig::setTextFont(*txt);
        }
        if (auto txt = row->getChild<rt::TextField>("valueTxt")) {
            txt->setText(number(harm[i].second));
            UiConfig::setTextFont(*txt);
        }
        row->setVisible(true);
        ++count;
    }
    for (int i = count + 1; i <= RANK_ROWS; ++i)
        if (auto row = rankListMc_->getChildByName("tile_" + std::to_string(i))) row->setVisible(false);
    // Before the first ranking the player has dealt nothing yet.
    if (auto txt = rankListMc_->getChild<rt::TextField>("myValuetxt")) {
        txt->setText(number(harm.empty() ? 0 : harm[0].second));
        UiConfig::setTextFont(*txt);
    }
    EventManager::addEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &WorldBossFrame::onEndTick));
    // Draws the time at once instead of a tick later, and takes the listener just added back off
    // if the event has ended.
    onEndTick();
}

void WorldBossFrame::onEndTick(const rt::Value&) {
    // With no boss at all the time left becomes -1, which ends the ticking just as a passed
    // endTime does. At 0 the text is still drawn.
    const auto vo = bossVO_ ? bossVO_ : WorldBossData::getCurrBossVO();
    const int left = vo ? vo->endTime - WorldBossData::now() : -1;
    if (left < 0) {
        EventManager::removeEventListener(TimeManager::TIME_UPDATE,
                                          rt::listener(this, &WorldBossFrame::onEndTick));
        return;
    }
    // rankListMc_ needs no test here, as drawRank() starts this tick only after checking it.
    if (auto txt = rankListMc_->getChild<rt::TextField>("timeTxt")) {
        txt->setText(TimeUtils::getTimeFormat(left));
        UiConfig::setTextFont(*txt);
    }
}

void WorldBossFrame::onOut(const rt::Value&) {
    ViewManager::close(ViewManager::WORLD_BOSS);
}

// Clears the waiting flag even when the fence was never attached, as show() sets the flag without
// regard to the map layer.
void WorldBossFrame::removeFence() {
    WorldBossData::isWaiting = false;
    if (fence_ && fence_->parent()) fence_->parent()->removeChild(fence_.get());
}
