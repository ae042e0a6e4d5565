#pragma once

#include <map>
#include <memory>
#include <set>

#include "game/data/vo/fightReport/StyleReportVO.h"
#include "game/view/fight/fightViewData/StyleXml.h"
#include "game/view/fight/scene/action/BaseAction.h"

class Effect;

// One normal attack of a fight role on its first sufferer (target key 4):
// the move's before-buffs, then the attack animation with a timeline of
// the style record's frames. Each frame fires its effects and, at its attack
// points, strikes the sufferer: earlier points show their share of the
// damage, the last one (maxFrame) the remainder, so the shown numbers always
// add up to the reported damage. A hit within the animation pauses the
// attacker and its played effects (a dodge never pauses).
//
// The action hands over to the next one when the animation reaches its last
// frame and the after-buffs have played; the timeline may run on after it
// (effects and hits placed past the animation still fire) and ends by
// releasing the move's held parries and dodges.
//
// The skill move (SkillAtkAction) shares this flow and replaces the strike,
// the pause rule and the style record.
class NorAtkAction : public BaseAction {
public:
    static constexpr int FIRST_TARGET = 4;

    ~NorAtkAction() override;

    std::shared_ptr<StyleReportVO> styleReportVo;
    // The effects this action made that have not ended yet.
    std::set<std::shared_ptr<Effect>> effectDic;

    void setupInfo() override;
    void play() override;
    void clear() override;
    // Takes the icons of the buffs this move gave off once its effects have
    // all ended.
    virtual void delBuffIcon();

    int currentFrame() const { return parseCurrentFrame; }
    int totalFrame() const { return parseTotalFrame; }

protected:
    void pauseAction(const std::shared_ptr<SuffererReportVO>& sufferer) override;
    void startAction() override;

    // The style record of the move; null when none arrived.
    virtual std::shared_ptr<StyleXml> findStyleXml() const;
    // The attack-point frames the strike needs to know of.
    virtual void readAttackFrames();
    // Strikes at the attack points of the current frame.
    virtual void strike(const std::map<int, std::shared_ptr<AtkPointXml>>& points);
    // Whether a hit of this move pauses at all.
    virtual bool pauses() const;
    virtual void animationStarted() {}

    void makeEffects();
    // Whether the frame lies within the attack animation.
    bool withinAnimation(int frame) const { return frame <= frameCount() - 1; }
    // The fight role of a sufferer record still in the fight, or null.
    static FightRole* roleOf(const SuffererReportVO& sufferer);

    std::shared_ptr<StyleXml> styleXml;
    std::shared_ptr<SuffererReportVO> suffererVo;
    int target = FIRST_TARGET;
    int maxFrame = 0;
    int buffAtkPoint = 0;
    int parseTotalFrame = 0;
    int parseCurrentFrame = 0;
    int totalDmg = 0;

private:
    void startAnimation();
    void timelineStep(const rt::Value& = {});
    void animationWatch(const rt::Value& = {});
    void listenTimeline();
    void stopTimeline();
    void stopWatch();
    void playEffects();

    bool timeline_ = false;
    bool watching_ = false;
    // Tells the buff callbacks of this play from those of a play since
    // cleared.
    int generation_ = 0;
};
