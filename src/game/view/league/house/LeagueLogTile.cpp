/*
 * Turns a log index into one line of markup. update reads the entry from
 * LeagueData::leagueLogListData, textOf words it by type, and nameOf takes the players from
 * LeagueData::leagueLogData, so both must be filled before the tile is updated.
 */
#include "game/view/league/house/LeagueLogTile.h"

#include <optional>

#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/data/player/ChatData.h"
#include "game/data/player/LeagueData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/LeagueLogVO.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

namespace {

// A player's name in the colour of the camp, or null when the log's roles
// do not hold the player.
std::optional<std::string> nameOf(int uid) {
    auto found = LeagueData::leagueLogData.find(uid);
    if (found == LeagueData::leagueLogData.end() || !found->second) return std::nullopt;
    // The name ends up in setHtmlText, so it is escaped before the font tag is put round it;
    // otherwise a "<" in a name would be read as markup.
    const std::string name = StringUtil::escapeHtml(found->second->name);
    const std::string colour = ChatData::getCampColor(found->second->camp);
    if (colour.empty()) return name;
    return "<FONT COLOR='" + colour + "'>" + name + "</FONT>";
}

// The log's texts are the same in both scripts.
const char* positionText(int posType) {
    switch (posType) {
        case 1:
            return "{0}把{1}降为了普通成员";
        case 2:
            return "{0}提拔{1}成为了执外长老";
        case 3:
            return "{0}提拔{1}成为了执内长老";
        case 4:
            return "{0}提拔{1}成为了副会主";
        case 5:
            return "{0}把会主之位传给了{1}";
        default:
            return nullptr;
    }
}

// Both marks must be present in form: find returns npos for a missing one and replace then throws.
// With "A" and "B", "{0}把{1}踢出了盟会" becomes "A把B踢出了盟会".
std::string two(const char* form, const std::string& a, const std::string& b) {
    std::string text = form;
    text.replace(text.find("{0}"), 3, a);
    text.replace(text.find("{1}"), 3, b);
    return text;
}

}  // namespace

std::string LeagueLogTile::textOf(const LeagueLogVO& vo) {
    const auto first = nameOf(vo.uid1);
    const auto second = nameOf(vo.uid2);
    std::string what;
    // Each type asks just for the names it prints: 5 needs uid1, 8 needs uid2, 6 and 22 need both.
    // A missing name that is needed empties the whole line, time included.
    switch (vo.type) {
        case 5:
            if (!first) return {};
            what = *first + "退出了盟会";
            break;
        case 6:
            if (!first || !second) return {};
            what = two("{0}把{1}踢出了盟会", *first, *second);
            break;
        case 8:
            if (!second) return {};
            what = *second + "加入了盟会";
            break;
        case 22: {
            const char* form = positionText(vo.posType);
            if (!form || !first || !second) return {};
            what = two(form, *first, *second);
            break;
        }
        default:
            return {};
    }
    // The time becomes a double before the multiplication, so the factor cannot overflow an
    // integer. what is not escaped here, since it already holds font tags.
    return StringUtil::escapeHtml(TimeUtils::getSub(double(vo.time) * 1000)) + "," + what;
}

void LeagueLogTile::setup(const std::shared_ptr<rt::DisplayObject>& skin,
                          const std::shared_ptr<rt::DisplayObjectContainer>& parent) {
    BaseUiTile::setup(skin, parent);
    box_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    // Touches land on the row itself, not on its text field.
    if (box_) box_->setMouseChildren(false);
}

void LeagueLogTile::update(const rt::Value& item) {
    if (!box_ || !item.isNumber()) return;
    const int index = item.toInt();
    // An index outside the log leaves the tile as it was, while a null entry in range shows an
    // empty line.
    if (index < 0 || index >= static_cast<int>(LeagueData::leagueLogListData.size())) return;
    const auto& vo = LeagueData::leagueLogListData[index];
    item_ = item;
    box_->setVisible(true);
    if (auto txt = box_->getChild<rt::TextField>("txt")) {
        txt->setHtmlText(vo ? textOf(*vo) : std::string());
        UiConfig::setTextFont(*txt);
    }
}

void LeagueLogTile::clear() {
    item_ = rt::Value::null();
    if (box_) box_->setVisible(false);
}
