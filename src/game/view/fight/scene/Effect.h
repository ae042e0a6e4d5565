#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/data/vo/fightReport/StyleReportVO.h"
#include "game/data/vo/fightReport/SuffererReportVO.h"
#include "game/view/fight/fightViewData/EffectXml.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class EffectView;
class FightRole;
class NorAtkAction;

// One skill effect of one attack move: made when the move starts, played at
// its frame from a start point to an end point, ended at its set's last
// frame. Points are 0 (the attacker where it stands when the effect plays),
// 10 (the scene's origin) or a target key, which names the seat position of
// the move's sufferer of that key, not where that role stands now. Offsets
// and the sprite are mirrored for an attacker of team b.
//
// The attacker's effectDic and the attack action's own set hold the effect
// while it lives; hide takes it out of both and tells the action, whose
// sufferers' buff icons go when its last effect has ended. An effect whose
// set is missing or empty ends as soon as it is played, so nothing waits for
// a last frame that never comes.
class Effect : public rt::Object {
public:
    static const std::map<int, std::string>& EFFECT_POS();
    // Effects that travel over 10 frames rather than their whole set.
    static const std::map<int, int>& MOVE_FRAME();
    static constexpr int SELF = 0;
    static constexpr int FIXED = 10;
    static constexpr int FIRST_TARGET = 4;

    Effect(FightRole& role, const std::shared_ptr<NorAtkAction>& atkAction);
    ~Effect() override;

    // The key of a sufferer record within its move: seat minus the first
    // record's seat, plus 4.
    static int targetKey(const SuffererReportVO& suffererVo, const StyleReportVO& styleReportVo);
    static bool isEnablePlay(const EffectXml& effectXml, const StyleReportVO& styleReportVo);
    static std::shared_ptr<SuffererReportVO> getEffectTarget(int key, const StyleReportVO& styleReportVo);

    void play(const EffectXml& effectXml, const std::shared_ptr<SuffererReportVO>& startSuffererVo,
              const std::shared_ptr<SuffererReportVO>& endSuffererVo, double selfX, double selfY);
    void stop();
    void playFrom(int frame = 0);
    void stopMove();
    void startMove();
    void hide();

    bool played = false;
    std::shared_ptr<EffectView> skin;
    int moveFrame = 0;
    int effectXByFrame = 0;
    int effectYByFrame = 0;

private:
    void move(const rt::Value& = {});

    FightRole* role_;
    std::weak_ptr<NorAtkAction> atkAction_;
    bool moving_ = false;
    bool ended_ = false;
};
