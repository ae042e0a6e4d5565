/*
 * Writes one role's attributes into the parts of a skin, found by name, and keeps nothing between
 * calls, so one routine serves any skin with these part names.
 */
#include "game/view/ui/active/social/RoleAttrTexts.h"

#include <string>

#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/DataIdTo.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/view/ui/active/skill/SkillText.h"
#include "runtime/display/DisplayObjectContainer.h"

void RoleAttrTexts::draw(const std::shared_ptr<rt::DisplayObjectContainer>& skin, const BaseRoleVO& role) {
    SkillText::set(skin, "nameTxt", role.name);
    SkillText::set(skin, "lvTxt", std::to_string(role.lv) + LanguageConfig::getMsg(MSG_LEVEL));
    SkillText::set(skin, "strengthTxt", std::to_string(role.strength));
    SkillText::set(skin, "teamNumTxt",
                   role.teamerName.empty() ? LanguageConfig::getMsg(MSG_NO_TEAMMATE) : role.teamerName);
    // A gang id without a name gives an empty text.
    SkillText::set(skin, "gangTxt", DataIdTo::gangIdToString(role.gangId).value_or(""));
    // No guild gives an empty text instead of an empty pair of brackets. The field is written as
    // HTML, so the name is escaped before the colour is put round it; a "<" in a name would
    // otherwise be read as a tag. The full-width brackets are ordinary characters to HTML.
    const std::string guild =
        role.guildName.empty()
            ? ""
            : StringUtil::setColor("＜" + StringUtil::escapeHtml(role.guildName) + "＞", GUILD_COLOR);
    SkillText::set(skin, "guildTxt", guild, true);
    SkillText::gotoFrame(skin, "campMc", role.camp);
}
