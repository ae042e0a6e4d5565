#pragma once

#include <memory>

#include "game/data/table/tableVO/BuffTableVO.h"
#include "game/data/vo/fightReport/BuffReportVO.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class FightRole;

// stand-in: subsystem 8 (fight playback actions)
// One buff shown on a fight role. So far its icon and effect are flags, and
// an effect "plays" for one display frame; at its end the effect moves the
// role's stun and silence sequence or its batch on, as the drawn effect will.
class Buff : public rt::Object {
public:
    explicit Buff(FightRole& owner) : role(&owner) {}
    ~Buff() override;

    FightRole* role;
    std::shared_ptr<BuffReportVO> buffReportVO;
    std::shared_ptr<BuffTableVO> buffTableVO;
    bool iconShown = false;
    bool effectShown = false;

    // Whether the buff's row gives it an effect, whose end continues.
    bool hasEffect() const { return buffTableVO && buffTableVO->effect != 0; }
    int attr() const { return buffTableVO ? buffTableVO->attr : 0; }
    void play(std::shared_ptr<BuffReportVO> report, bool together);
    void hide();
    void clearIcon() { iconShown = false; }

private:
    void onEnterFrame(const rt::Value&);
    void stopEffect();

    bool together_ = false;
    bool playing_ = false;
};
