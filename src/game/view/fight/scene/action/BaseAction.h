#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/data/vo/fightReport/StyleReportVO.h"
#include "game/data/vo/fightReport/SuffererReportVO.h"
#include "game/view/fight/scene/action/IAction.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// What every fight action shares: the hand-over to the next action of the
// role's queue, the hit pause with its sideways shake, the release of the
// parries and dodges an attack holds, and the mirroring of x offsets for
// team b.
//
// A hit pause stops the action's own timeline (isPlaying) and the figure's
// animation for four calls of the shake step (eight after a critical hit):
// the one at once and one per display frame after it. On even calls the
// role swings 5 px, left first; the last call puts the role back where it
// stood when the pause began, restarts the action and then announces
// "role_shake_end_" + team + seat, which a parry released during its pause
// waits for.
//
// Actions are owned by the role's ActionList; every hub registration is
// made through a weak listener, and clear drops them all.
class BaseAction : public IAction, public rt::Object {
public:
    static constexpr std::string_view SHAKE_END = "role_shake_end_";
    static constexpr int SHAKE_FRAME = 4;
    static constexpr int CRIT_SHAKE_FRAME = 8;
    static constexpr int SHAKE_STEP = 5;

    ~BaseAction() override;

    void init(const std::shared_ptr<FightRoleIcon>& roleIcon, FightRole& role) override;
    void setupInfo() override {}
    void play() override {}
    void clear() override;

    // Sets the figure playing again after a held parry; the payload of the
    // shake-end event that may call it is ignored.
    virtual void shakeEnd(bool b = false);

    bool isShaking = false;

    // "role_shake_end_" followed by the role's team and seat.
    static std::string shakeEndEvent(const FightRole& role);

protected:
    virtual void nextAction();
    virtual void pauseAction(const std::shared_ptr<SuffererReportVO>& suffererVo);
    virtual void startAction();
    virtual int setShakeFrame(const std::shared_ptr<SuffererReportVO>& suffererVo);
    // offset for team a, -offset for team b, whatever the role's facing.
    double getOffectX(double offset) const;
    void cancelParryAndDodge(const StyleReportVO& styleReportVo);

    // The role faces its own side (team a mirrored, team b not).
    bool isTurned() const;
    // The figure shows an animation set with frames.
    bool hasAnimation() const;
    // The figure is on the last frame of its set; a figure without a set
    // counts as at its end, so nothing waits for frames that never come.
    bool atLastFrame() const;
    int frameCount() const;
    // Listens once for the figure's "play_end"; animationEnded follows it.
    void waitAnimationEnd();
    void stopWaitingAnimation();
    virtual void animationEnded() { nextAction(); }

    std::shared_ptr<FightRoleIcon> icon;
    FightRole* role = nullptr;
    bool isPlaying = false;
    int shakeFrame = SHAKE_FRAME;

private:
    void shakeStep(const rt::Value& = {});
    void onShakeEnd(const rt::Value&);
    void onPlayEnd(const rt::Value&);
    void stopShake();

    int startFrame = 0;
    bool isLeft = true;
    double selfX = 0;
    bool shakeListening_ = false;
    bool playEndListening_ = false;
};
