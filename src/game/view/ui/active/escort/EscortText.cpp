/*
 * Builds the shared texts from the language table and the quality colours.
 */
#include "game/view/ui/active/escort/EscortText.h"

#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/table/tableVO/EscortCaseItemTableVO.h"
#include "game/view/ui/UiConfig.h"

namespace {

constexpr int MSG_ROUTE = 722;

}  // namespace

std::string EscortText::missionName(const EscortCaseItemTableVO& mission) {
    return UiConfig::qualityText(mission.name, mission.quality);
}

// With 3 steps done of 12 and a gap of one space, the word is followed by " 3/12".
std::string EscortText::route(int done, int length, const std::string& gap) {
    return LanguageConfig::getMsg(MSG_ROUTE) + gap + std::to_string(done) + "/" + std::to_string(length);
}
