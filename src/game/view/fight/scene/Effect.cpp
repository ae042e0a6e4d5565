/*
 * Puts one skill effect's sprite on the fight scene, carries it from its start point towards its
 * end point and takes it down at its last frame. play resolves both points, works out the step per
 * frame and subscribes move to ENTER_FRAME; move then runs until hide, which takes effect once and
 * ends the effect for good. stop and playFrom halt and resume the sprite's frames, stopMove and
 * startMove its travel, so a full pause needs both pairs.
 */
#include "game/view/fight/scene/Effect.h"

#include <cmath>

#include "engine/event/EventManager.h"
#include "engine/gpu/texture/TextureData.h"
#include "game/view/fight/FightLoad.h"
#include "game/view/fight/FightMain.h"
#include "game/view/fight/scene/EffectView.h"
#include "game/view/fight/scene/FightRole.h"
#include "game/view/fight/scene/action/NorAtkAction.h"
#include "runtime/display/Event.h"

namespace {

struct Point {
    double x = 0;
    double y = 0;
};

// Codes 0 and 10 are settled before the record is looked at, so they need none. A target code
// without a record falls back to the scene's origin.
Point basePoint(int code, const SuffererReportVO* target, double selfX, double selfY) {
    if (code == Effect::SELF) return {selfX, selfY};
    if (code == Effect::FIXED || !target) return {};
    const FightRole::Point seat = FightRole::sitePoint(target->team, target->seat);
    return {seat.x, seat.y};
}

}  // namespace

const std::map<int, std::string>& Effect::EFFECT_POS() {
    static const std::map<int, std::string> pos = {{SELF, "self"}, {FIXED, "fixed"}};
    return pos;
}

const std::map<int, int>& Effect::MOVE_FRAME() {
    static const std::map<int, int> frames = {{1102, 10}, {1104, 10}};
    return frames;
}

Effect::Effect(FightRole& role, const std::shared_ptr<NorAtkAction>& atkAction)
    : skin(std::make_shared<EffectView>()), role_(&role), atkAction_(atkAction) {}

Effect::~Effect() {
    stopMove();
}

// With the first record at seat 5, a sufferer at seat 7 gets 7 - 5 + 4 = 6. If the list is empty
// or its first record is null, the sufferer serves as its own base and gets 4.
int Effect::targetKey(const SuffererReportVO& suffererVo, const StyleReportVO& styleReportVo) {
    const auto& list = styleReportVo.byAttList;
    const int first = !list.empty() && list.front() ? list.front()->seat : suffererVo.seat;
    return suffererVo.seat - first + FIRST_TARGET;
}

std::shared_ptr<SuffererReportVO> Effect::getEffectTarget(int key, const StyleReportVO& styleReportVo) {
    for (const auto& sufferer : styleReportVo.byAttList) {
        if (sufferer && targetKey(*sufferer, styleReportVo) == key) return sufferer;
    }
    return nullptr;
}

// Both ends must resolve. A move that hit a single target has key 4 alone, so an effect that ends
// at key 5 is not playable.
bool Effect::isEnablePlay(const EffectXml& effectXml, const StyleReportVO& styleReportVo) {
    auto playable = [&](int code) {
        return code == SELF || code == FIXED || getEffectTarget(code, styleReportVo) != nullptr;
    };
    return playable(effectXml.startPoint) && playable(effectXml.endPoint);
}

void Effect::play(const EffectXml& effectXml, const std::shared_ptr<SuffererReportVO>& startSuffererVo,
                  const std::shared_ptr<SuffererReportVO>& endSuffererVo, double selfX, double selfY) {
    played = true;
    const bool teamA = role_->fightRoleBaseVo && role_->fightRoleBaseVo->team == FightMain::TEAM_A;
    // A startPointX of 30 puts the sprite 30 to the right of its base point for team a and 30 to
    // the left for team b.
    const double mirror = teamA ? 1 : -1;
    skin->scaleY = 2;
    skin->scaleX = 2 * mirror;
    const Point from = basePoint(effectXml.startPoint, startSuffererVo.get(), selfX, selfY);
    const Point to = basePoint(effectXml.endPoint, endSuffererVo.get(), selfX, selfY);
    const double startX = from.x + effectXml.startPointX * mirror, startY = from.y + effectXml.startPointY;
    const double endX = to.x + effectXml.endPointX * mirror, endY = to.y + effectXml.endPointY;
    skin->x = startX;
    skin->y = startY;
    auto texture = FightLoad::effectTexture(effectXml.id);
    auto& scene = FightMain::fight3D;
    if (!texture || texture->frames().empty() || !scene) {
        hide();
        return;
    }
    skin->setup(texture);
    const auto special = MOVE_FRAME().find(effectXml.id);
    moveFrame = special != MOVE_FRAME().end() ? special->second : int(texture->frames().size());
    // The step is cut to whole pixels towards zero: -125 over 10 frames gives -12, and a distance
    // shorter than moveFrame gives 0. The test for an empty set above also keeps moveFrame from
    // being zero here.
    effectXByFrame = int(std::trunc((endX - startX) / moveFrame));
    effectYByFrame = int(std::trunc((endY - startY) / moveFrame));
    scene->parent3D4->addChild(skin);
    skin->setIsPlaying(true);
    startMove();
}

void Effect::move(const rt::Value&) {
    if (!moving_) return;
    // Travel can end before the animation: effect 1102 stops moving once its frame passes 10 and
    // plays the rest where it is.
    if (skin->currentFrame() <= moveFrame) {
        skin->x += effectXByFrame;
        skin->y += effectYByFrame;
    }
    // A set of 12 frames ends when frame 11 is reached. hide stays the last statement, because it
    // may release the last reference to this effect.
    if (skin->currentFrame() >= skin->totalFrame - 1) hide();
}

void Effect::stop() {
    skin->setIsPlaying(false);
}

// Frame 0 means going on from the present frame, not rewinding to the first.
void Effect::playFrom(int frame) {
    if (frame != 0) skin->setCurrentFrame(frame);
    skin->setIsPlaying(true);
}

void Effect::stopMove() {
    if (!moving_) return;
    moving_ = false;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Effect::move));
}

// An effect that already moves is not subscribed twice, one that has ended cannot be revived, and
// one not yet played waits for play.
void Effect::startMove() {
    if (moving_ || ended_ || !played) return;
    moving_ = true;
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Effect::move));
}

void Effect::hide() {
    if (ended_) return;
    ended_ = true;
    // The sets below may hold the last references to this effect.
    auto self = std::static_pointer_cast<Effect>(weak_from_this().lock());
    stopMove();
    skin->dispose();
    auto drop = [this](std::set<std::shared_ptr<Effect>>& set) {
        for (auto it = set.begin(); it != set.end(); ++it) {
            if (it->get() == this) {
                set.erase(it);
                return;
            }
        }
    };
    drop(role_->effectDic);
    // The effect leaves the action's set before delBuffIcon is called, so the action finds only
    // its remaining effects there.
    if (auto action = atkAction_.lock()) {
        drop(action->effectDic);
        action->delBuffIcon();
    }
}
