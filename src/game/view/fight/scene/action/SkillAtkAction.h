#pragma once

#include <map>
#include <memory>

#include "game/view/fight/scene/action/NorAtkAction.h"

// One move of a skill attack, numbered from 1 (styleIndex). It plays as a
// normal attack does, with these differences: its style record is the one
// of the move's cartoon; it strikes every sufferer whose target key has an
// entry at the frame, each key with its own last frame and running total;
// the first sufferer is marked last (so can fall) only on the skill's last
// move; a record for the attacker itself is never struck but takes its buffs
// at the first attack point; the skill-name banner shows on move 1; the
// combo scroll counts the player's and partners' moves from move 2 on; and
// the pause is 8 calls when any record of the move is critical.
class SkillAtkAction : public NorAtkAction {
public:
    int styleIndex = 0;
    bool isLastStyle = false;

    void delBuffIcon() override;

    // The move's animation key from the style table; 0 when no row.
    int cartoon() const;

protected:
    void nextAction() override;
    int setShakeFrame(const std::shared_ptr<SuffererReportVO>& suffererVo) override;
    std::shared_ptr<StyleXml> findStyleXml() const override;
    void readAttackFrames() override;
    void strike(const std::map<int, std::shared_ptr<AtkPointXml>>& points) override;
    bool pauses() const override;
    void animationStarted() override;

private:
    void showComboScroll() const;

    // Target key to the last frame with an entry for it.
    std::map<int, int> maxFrameObj;
    std::map<int, int> totalDmgByKey_;
};
