#include "game/view/ui/active/escort/EscortText.h"

#include <cstdio>

#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/table/tableVO/EscortCaseItemTableVO.h"
#include "game/view/ui/UiConfig.h"

namespace {

constexpr int MSG_ROUTE = 722;

}  // namespace

std::string EscortText::missionName(const EscortCaseItemTableVO& mission) {
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%06X", UiConfig::qualityToColor(mission.quality) & 0xFFFFFFu);
    return StringUtil::setColor(StringUtil::escapeHtml(mission.name), colour);
}

std::string EscortText::route(int done, int length, const std::string& gap) {
    return LanguageConfig::getMsg(MSG_ROUTE) + gap + std::to_string(done) + "/" + std::to_string(length);
}
