/*
 * Looks up the goal row for the entry's intimacy level and writes the level, the points and the
 * bar from it, keeping no state between calls.
 */
#include "game/view/ui/active/social/FriendIntimacy.h"

#include <string>

#include "engine/ui/progressBar/BaseProgressBar.h"
#include "game/data/table/FriendPointTable.h"
#include "game/data/table/tableVO/FriendPointTableVO.h"
#include "game/data/vo/FriendRoleVO.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

void FriendIntimacy::draw(rt::DisplayObjectContainer& intimateMc, BaseProgressBar& bar,
                          const FriendRoleVO& entry) {
    const auto goal = FriendPointTable::getNextLvTableVO(entry.intimacyLv);
    const int point = goal ? goal->point : 0;
    if (auto lv = intimateMc.getChild<rt::TextField>("lvTxt")) {
        lv->setText(std::to_string(entry.intimacyLv));
        UiConfig::setTextFont(*lv);
    }
    if (auto txt = intimateMc.getChild<rt::TextField>("txt")) {
        txt->setText(std::to_string(entry.intimacy) + "/" + std::to_string(point));
        UiConfig::setTextFont(*txt);
    }
    // The cast keeps the fraction: 30 of 120 gives 0.25, where integer division would give 0.
    // Testing the goal first avoids a division by zero.
    bar.setProgress(point > 0 ? double(entry.intimacy) / point : 0);
}
