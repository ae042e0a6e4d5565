/*
 * Draws one row of the cumulative sign-in list into an entry clip. update stores the row, fills
 * the icon and count, and asks stateOf for the look, which it turns into a frame, a filter and the
 * two public marks. SignInPrizeList reads those marks right after update to place the light and
 * report the selection.
 */
#include "game/view/ui/active/rewardFrame/SignInIcon.h"

#include <optional>
#include <string>

#include "game/data/signIn/SignInData.h"
#include "game/data/table/tableVO/SignInTableVO.h"
#include "game/data/vo/PrizeVO.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/base/BaseIcon.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {
constexpr int PARTNER = 4;
}

SignInIcon::SignInIcon(std::shared_ptr<rt::DisplayObjectContainer> entry) : skin(std::move(entry)) {
    if (!skin) return;
    // With its children shut out, a touch on the icon or text reports the entry itself, whose name
    // the list reads.
    skin->setMouseChildren(false);
    auto cell = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(PublicAsset::icon());
    if (auto holder = skin->getChild<rt::DisplayObjectContainer>("iconMc"); holder && cell)
        holder->addChild(cell);
    icon_ = std::make_shared<BaseIcon>(cell);
}

SignInIcon::~SignInIcon() = default;

// With count 4, goal 5 and today open, row 4 is claimed, row 5 is the lit target and row 6 stays
// later. Once today is signed, with count 5 and goal 6, row 5 is claimed yet still the target,
// unlit.
SignInIcon::State SignInIcon::stateOf(int cumulative, int goal, int count, bool todayOpen) {
    State state;
    if (count >= cumulative) {
        state.flag = FLAG_CLAIMED;
    } else if (cumulative == goal && todayOpen) {
        state.flag = FLAG_GOAL;
        state.isTarget = true;
        state.lit = true;
    }
    // After today's sign-in the row just reached stays in the detail, so a
    // run of goals one apart shows the one the player has just earned.
    if (!todayOpen && cumulative + 1 == goal) state.isTarget = true;
    return state;
}

void SignInIcon::hide() {
    tableVO.reset();
    isTarget = false;
    lit = false;
    if (skin) skin->setVisible(false);
}

void SignInIcon::update(const std::shared_ptr<SignInTableVO>& row, int goal) {
    tableVO = row;
    isTarget = false;
    lit = false;
    if (!skin || !row) return hide();
    skin->setVisible(true);
    if (!row->prizeArr.empty() && row->prizeArr[0]) {
        const PrizeVO& prize = *row->prizeArr[0];
        std::optional<std::string> count;
        // A single item shows no number.
        if (prize.num > 1) count = std::to_string(prize.num);
        icon_->setIcon(prize.quality, prize.icon, count, 0, prize.moduleId == PARTNER);
    }
    if (auto txt = skin->getChild<rt::TextField>("txt")) txt->setText(std::to_string(row->cumulative));
    const State state = stateOf(row->cumulative, goal, SignInData::continuousSign, !SignInData::isToday());
    flag_ = state.flag;
    isTarget = state.isTarget;
    lit = state.lit;
    // Entries are redrawn in place, so the filter has to be cleared as well as set.
    if (flag_ == FLAG_CLAIMED)
        skin->setFilters({CHANGE_BRIGHT});
    else
        skin->setFilters({});
    // The flag constants double as frame numbers of this clip.
    if (auto mark = skin->getChild<rt::MovieClip>("flagMc")) mark->gotoAndStop(flag_);
}
