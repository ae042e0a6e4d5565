#pragma once

#include <memory>

#include "game/data/table/tableVO/BuffTableVO.h"
#include "game/data/vo/fightReport/BuffReportVO.h"
#include "runtime/value/Object.h"

class BuffEffect;
class BuffIcon;
class FightRole;

// One buff on one fight role, made by the role's buff list for a buff id
// the role does not carry yet and played again with every later record of
// that id. A play shows the row's icon beside the role (main buffs only)
// and its effect on the role, floats the damage of a damage-over-time
// record or the MP of an MP record and moves the bars, and grants a max-HP
// bonus while it lasts; hide takes all of it back.
//
// Owned by the role's BuffList; its effect and icon are made with it.
class Buff : public rt::Object {
public:
    explicit Buff(FightRole& owner);
    ~Buff() override;

    std::shared_ptr<BuffReportVO> buffReportVO;
    std::shared_ptr<BuffTableVO> buffTableVO;
    FightRole* role;

    // together: added at an attack point, so no chain waits on it; special:
    // played by the role's stun and silence sequence. Answers whether the
    // effect's end will move the chain that played it on (it does not when
    // the row has no effect or its set cannot be shown).
    bool play(std::shared_ptr<BuffReportVO> report, bool together, bool special = false);
    void hide();
    void clearIcon();

    bool hasEffect() const { return buffTableVO && buffTableVO->effect != 0; }
    int attr() const { return buffTableVO ? buffTableVO->attr : 0; }
    const std::shared_ptr<BuffEffect>& effect() const { return effect_; }
    const std::shared_ptr<BuffIcon>& icon() const { return icon_; }

private:
    void changeBars();

    std::shared_ptr<BuffEffect> effect_;
    std::shared_ptr<BuffIcon> icon_;
};
