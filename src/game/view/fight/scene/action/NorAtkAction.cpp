/*
 * Plays a normal attack along two tracks that start together once the before-buffs are done.
 * timelineStep counts frames of its own and fires effects and strikes, while animationWatch waits
 * for the figure's last frame, plays the after-buffs and hands over. A striking hit stops the
 * timeline through pauseAction, and startAction resumes it on the following frame. setupInfo must
 * run before play, as it loads the style record, creates the effects and resets the damage count.
 */
#include "game/view/fight/scene/action/NorAtkAction.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/event/EventManager.h"
#include "game/view/fight/FightLoad.h"
#include "game/view/fight/FightMain.h"
#include "game/view/fight/buff/BuffManager.h"
#include "game/view/fight/scene/Effect.h"
#include "game/view/fight/scene/FightRole.h"
#include "runtime/display/Event.h"

NorAtkAction::~NorAtkAction() {
    stopTimeline();
    stopWatch();
}

FightRole* NorAtkAction::roleOf(const SuffererReportVO& sufferer) {
    FightRole* found = FightMain::getRole(sufferer.team, sufferer.seat);
    return found && !found->isClear ? found : nullptr;
}

std::shared_ptr<StyleXml> NorAtkAction::findStyleXml() const {
    if (!role || !role->fightRoleBaseVo) return nullptr;
    return FightLoad::getStyleXml(role->fightRoleBaseVo->styleId(), std::string(FightLoad::NORMAL_ATK));
}

void NorAtkAction::setupInfo() {
    styleXml = findStyleXml();
    // An empty record spares the later steps a null test: it has no effects or attack points, so
    // only the animation's length sets the timeline.
    if (!styleXml) styleXml = std::make_shared<StyleXml>();
    suffererVo =
        styleReportVo && !styleReportVo->byAttList.empty() ? styleReportVo->byAttList.front() : nullptr;
    target = FIRST_TARGET;
    buffAtkPoint = 0;
    totalDmg = 0;
    parseTotalFrame = 0;
    readAttackFrames();
    makeEffects();
}

void NorAtkAction::readAttackFrames() {
    // The map is ordered by frame, so its last key is the final attack point.
    maxFrame = styleXml->atkPointObj.empty() ? 0 : styleXml->atkPointObj.rbegin()->first;
    parseTotalFrame = maxFrame;
}

void NorAtkAction::makeEffects() {
    if (!role || !styleReportVo) return;
    auto self = std::static_pointer_cast<NorAtkAction>(weak_from_this().lock());
    for (const auto& [frame, effects] : styleXml->effectObj) {
        for (const EffectXml& effectXml : effects) {
            if (!Effect::isEnablePlay(effectXml, *styleReportVo)) continue;
            // One effect is made for each enabled entry and entered both with the role and here.
            // The timeline is stretched to the entry's frame, so that effects placed after the
            // last attack point still fire.
            auto effect = std::make_shared<Effect>(*role, self);
            role->effectDic.insert(effect);
            effectDic.insert(effect);
            parseTotalFrame = std::max(parseTotalFrame, frame);
        }
    }
}

void NorAtkAction::play() {
    if (!role || !styleReportVo) {
        nextAction();
        return;
    }
    // The callback can come after clear or after a new play. The weak pointer covers an action
    // that is gone, the number one that has moved on.
    const int generation = ++generation_;
    auto weak = std::weak_ptr<NorAtkAction>(std::static_pointer_cast<NorAtkAction>(weak_from_this().lock()));
    BuffManager::playBuff(styleReportVo->agoBuff, [weak, generation] {
        auto self = weak.lock();
        if (self && self->generation_ == generation) self->startAnimation();
    });
}

void NorAtkAction::startAnimation() {
    icon->setupXml("action_" + std::to_string(styleXml->actionId) + "_6.xml");
    icon->setIsPlaying(true);
    listenTimeline();
    watching_ = true;
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &NorAtkAction::animationWatch));
    // Takes the longest of the three lengths: with 20 animation frames the last is 19, but an
    // attack point at frame 25 keeps the total at 25.
    parseTotalFrame = std::max(parseTotalFrame, frameCount() - 1);
    parseCurrentFrame = 0;
    isPlaying = true;
    animationStarted();
    // Frame 0's strike comes before the end test: an animation that is over
    // at once (a missing or one-frame set) must still land its hit.
    timelineStep();
    animationWatch();
}

void NorAtkAction::timelineStep(const rt::Value&) {
    if (!timeline_) return;
    playEffects();
    const auto points = styleXml->atkPointObj.find(parseCurrentFrame);
    if (points != styleXml->atkPointObj.end()) strike(points->second);
    if (!timeline_) {
        // The strike paused the timeline; the end test still belongs to
        // this frame.
        if (parseCurrentFrame >= parseTotalFrame) cancelParryAndDodge(*styleReportVo);
        return;
    }
    if (parseCurrentFrame >= parseTotalFrame) {
        stopTimeline();
        cancelParryAndDodge(*styleReportVo);
        return;
    }
    // A strike that pauses returns before this, leaving the frame number for startAction to
    // advance.
    if (isPlaying) ++parseCurrentFrame;
}

void NorAtkAction::playEffects() {
    const auto found = styleXml->effectObj.find(parseCurrentFrame);
    if (found == styleXml->effectObj.end()) return;
    for (const EffectXml& effectXml : found->second) {
        if (!Effect::isEnablePlay(effectXml, *styleReportVo)) continue;
        // An effect gets its entry only when played, so any one still waiting will do.
        auto waiting =
            std::find_if(effectDic.begin(), effectDic.end(), [](const auto& e) { return !e->played; });
        if (waiting == effectDic.end()) continue;
        auto effect = *waiting;
        effect->play(effectXml, Effect::getEffectTarget(effectXml.startPoint, *styleReportVo),
                     Effect::getEffectTarget(effectXml.endPoint, *styleReportVo), role->x, role->y);
    }
}

// A normal attack strikes its first sufferer only.
void NorAtkAction::strike(const std::map<int, std::shared_ptr<AtkPointXml>>& points) {
    ++buffAtkPoint;
    const auto point = points.find(FIRST_TARGET);
    if (point == points.end() || !point->second || !suffererVo) return;
    const bool last = parseCurrentFrame == maxFrame;
    int passed = 0;
    // Earlier points add their truncated share, the last passes what is left. With dmg 10 and two
    // earlier shares of 0.25, totalDmg goes to 2, then trunc(2 + 2.5) = 4, and the last point
    // passes 6.
    if (last) {
        passed = suffererVo->dmg - totalDmg;
    } else {
        totalDmg = int(std::trunc(totalDmg + suffererVo->dmg * point->second->dmg));
    }
    if (FightRole* struck = roleOf(*suffererVo)) {
        struck->defense(suffererVo, point->second, last, buffAtkPoint == 1, passed);
    }
    // Hits placed after the animation's end do not pause. The pause comes even when the sufferer's
    // role was not found.
    if (withinAnimation(parseCurrentFrame)) pauseAction(suffererVo);
}

void NorAtkAction::animationWatch(const rt::Value&) {
    // A figure held on its last frame by a hit pause is not finished yet; the isPlaying test makes
    // the watch wait for the restart.
    if (!watching_ || !atLastFrame() || !icon->isPlaying()) return;
    // Stopped first, so the after-buffs are started only once.
    stopWatch();
    if (effectDic.empty()) delBuffIcon();
    const int generation = generation_;
    auto weak = std::weak_ptr<NorAtkAction>(std::static_pointer_cast<NorAtkAction>(weak_from_this().lock()));
    BuffManager::playBuff(styleReportVo->afterBuff, [weak, generation] {
        auto self = weak.lock();
        if (self && self->generation_ == generation) self->nextAction();
    });
}

void NorAtkAction::delBuffIcon() {
    if (!effectDic.empty() || !suffererVo) return;
    BuffManager::removeBuffIcon(suffererVo->buff);
}

bool NorAtkAction::pauses() const {
    return suffererVo && suffererVo->isHit;
}

void NorAtkAction::pauseAction(const std::shared_ptr<SuffererReportVO>& sufferer) {
    // startAction makes the same test, so a move that never paused is not restarted either.
    if (!pauses()) return;
    stopTimeline();
    for (const auto& effect : role->effectDic) {
        // Waiting effects have nothing running to hold.
        if (!effect->played) continue;
        effect->stop();
        effect->stopMove();
    }
    BaseAction::pauseAction(sufferer);
}

void NorAtkAction::startAction() {
    if (!pauses()) return;
    BaseAction::startAction();
    // The current frame has already struck, so going on from it would strike twice. On the total
    // frame the timeline stays stopped, since timelineStep has already released the parries and
    // dodges.
    if (parseCurrentFrame < parseTotalFrame) {
        ++parseCurrentFrame;
        listenTimeline();
    }
    for (const auto& effect : role->effectDic) {
        if (!effect->played) continue;
        effect->playFrom();
        effect->startMove();
    }
}

void NorAtkAction::listenTimeline() {
    if (timeline_) return;
    timeline_ = true;
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &NorAtkAction::timelineStep));
}

void NorAtkAction::stopTimeline() {
    if (!timeline_) return;
    timeline_ = false;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &NorAtkAction::timelineStep));
}

void NorAtkAction::stopWatch() {
    if (!watching_) return;
    watching_ = false;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &NorAtkAction::animationWatch));
}

// Effects still waiting for their frame would never play once the timeline
// has stopped, and the attacker's queue end would wait for them for ever:
// they end here. Those already playing run to their own end.
void NorAtkAction::clear() {
    // Makes buff callbacks still pending from this play do nothing.
    ++generation_;
    stopTimeline();
    stopWatch();
    // Looping over a copy stays valid even if hide takes the effect out of effectDic.
    const auto effects = effectDic;
    for (const auto& effect : effects) {
        if (!effect->played) effect->hide();
    }
    BaseAction::clear();
}
