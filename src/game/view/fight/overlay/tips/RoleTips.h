#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "game/view/fight/overlay/tips/TipsBuffList.h"
#include "game/view/ui/tips/BaseTips.h"
#include "game/view/ui/tips/TipsBar.h"
#include "runtime/display/DisplayFwd.h"

class BuffReportVO;
class FightRole;
class FightRoleBaseVO;
// The tip of a tapped fight role: level and name, HP and inner-power bars
// with their numbers, for side a the skills of its six dice seats, and the
// buffs and debuffs on it now, each in a scrollable list. Laid out anew at
// every show from the shared tip pieces of BaseTips and handed to the tips
// manager, which takes it away at the next touch outside it.
//
// The fight overlay owns one and hides it at the end of a fight.
class RoleTips : public BaseTips {
public:
    static constexpr std::string_view HP_BAR_SKIN = "asset.ui.active.fightMc.tips.RoleHpBar";
    static constexpr std::string_view MP_BAR_SKIN = "asset.ui.active.fightMc.tips.RoleRageBar";
    static constexpr std::string_view SKILL_MC = "asset.ui.active.fightMc.tips.SkillMc";
    static constexpr int TITLE_SIZE = 22;
    static constexpr int LABEL_SIZE = 20;
    static constexpr uint32_t TITLE_COLOR = 0xFFFFFF;
    static constexpr uint32_t LABEL_COLOR = 0xFFC600;
    static constexpr int BAR_GAP = 5;
    static constexpr int SKILL_SEATS = 6;

    // Builds the bars and lists; run once the fight skins are in.
    void init();

    void show(const std::shared_ptr<FightRole>& role, double x, double y);
    void clear();
    void hide();

    TipsBar hpBar;
    TipsBar mpBar;
    std::shared_ptr<TipsBuffList> buffList;
    std::shared_ptr<TipsBuffList> deBuffList;
    std::shared_ptr<FightRoleBaseVO> fightRoleBaseVo;
    std::vector<std::shared_ptr<BuffReportVO>> buffs;
    std::vector<std::shared_ptr<BuffReportVO>> deBuffs;
    std::array<std::shared_ptr<rt::Sprite>, SKILL_SEATS> skillRows{};
    // The layout's size after the last show.
    int tipsWidth = 0;
    int tipsHeight = 0;

private:
    void layout(const FightRole& role);
    rt::TextField* textRow(const std::string& html);
    void barRow(int message, TipsBar& bar, int value, int maximum);
    void skillRowsOf(const FightRoleBaseVO& vo);
    void buffRows(const FightRole& role);
    void listRows(const std::shared_ptr<rt::DisplayObject>& line, TipsBuffList& list,
                  const std::vector<std::shared_ptr<BuffReportVO>>& records);
    void place(double x, double y);

    int txtUsed_ = 0;
    int y_ = 0;
    int widest_ = 0;
    std::vector<std::shared_ptr<rt::DisplayObject>> linesUsed_;
};
