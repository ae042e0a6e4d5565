/*
 * Turns one list item into the texts, colour and highlight of a member row. update() keeps the
 * record and sends each text through the local write(), which adds the colour to what the base
 * tile writes. The static selectId outlives any single row, so a recycled tile picks its frame
 * from it: 2 for the selected uid, 1 otherwise.
 */
#include "game/view/league/house/LeagueHouseMemberTile.h"

#include <string>

#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/league/LeagueJobTable.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/LeagueMemberVO.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

void LeagueHouseMemberTile::update(const rt::Value& item) {
    auto vo = item.native<LeagueMemberVO>();
    if (!vo || !vo->baseRoleVO || !row_) return;
    vo_ = vo;
    const auto& role = *vo_->baseRoleVO;
    showRow();
    row_->gotoAndStop(role.uid == selectId ? 2 : 1);
    const bool own = role.uid == PlayerData::uid();
    // A position missing from the job table leaves the position text empty.
    const auto job = LeagueJobTable::data.find(vo_->positionLv);
    write("nameTxt", role.name, own);
    write("positionTxt", job != LeagueJobTable::data.end() && job->second ? job->second->name : std::string(),
          own);
    write("lvTxt", std::to_string(role.lv), own);
    write("contributionTxt", std::to_string(vo_->memberContribute), own);
    write("memLvTxt", std::to_string(vo_->memberLv), own);
    write("strenTxt", std::to_string(role.strength), own);
    // A last leave time of zero or less means online; a positive one is multiplied by 1000 for
    // getSub().
    write("timeTxt",
          role.lastLeaveTime > 0 ? TimeUtils::getSub(double(role.lastLeaveTime) * 1000)
                                 : LanguageConfig::getMsg(ONLINE_MSG),
          own);
}

void LeagueHouseMemberTile::write(const char* part, const std::string& text, bool own) {
    if (auto field = RecordTile::write(part, text)) field->setTextColor(own ? OWN_COLOR : 0xFFFFFF);
}

void LeagueHouseMemberTile::clear() {
    vo_.reset();
    hideRow();
}

// Stores the uid only; the row's frame follows at its next update().
void LeagueHouseMemberTile::selected() {
    if (vo_) selectId = vo_->uid();
}
