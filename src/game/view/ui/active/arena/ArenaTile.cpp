#include "game/view/ui/active/arena/ArenaTile.h"

#include <string>

#include "engine/util/StringUtil.h"
#include "game/data/player/PlayerData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace arena {

namespace {

constexpr int MEDALS = 3, NUMBER_BADGE = 4;

std::shared_ptr<rt::MovieClip> clipOf(const std::shared_ptr<rt::DisplayObject>& skin) {
    return std::dynamic_pointer_cast<rt::MovieClip>(skin);
}

}  // namespace

void ArenaTile::setup(const std::shared_ptr<rt::DisplayObject>& skin,
                      const std::shared_ptr<rt::DisplayObjectContainer>& parent) {
    BaseUiTile::setup(skin, parent);
    if (auto clip = clipOf(skin)) clip->setMouseChildren(false);
}

void ArenaTile::update(const rt::Value& item) {
    role_ = item.native<BaseRoleVO>();
    auto clip = clipOf(skin);
    if (!clip || !role_) return clear();
    if (parent && !clip->parent()) parent->addChild(clip);
    clip->setVisible(true);
    clip->gotoAndStop(role_->teamRank == selectRank ? 2 : 1);
    const bool own = role_->uid == PlayerData::uid();
    const char* colour = own ? "#1EFF00" : "#FFF6DE";
    if (auto badge = clip->getChild<rt::MovieClip>("rankMc")) {
        const bool medal = role_->teamRank >= 1 && role_->teamRank <= MEDALS;
        badge->gotoAndStop(medal ? role_->teamRank : NUMBER_BADGE);
        if (auto rank = badge->getChild<rt::TextField>("rankTxt"))
            rank->setHtmlText(medal ? "" : StringUtil::setColor(std::to_string(role_->teamRank), colour));
    }
    if (auto name = clip->getChild<rt::TextField>("nameTxt"))
        name->setHtmlText(StringUtil::setColor(StringUtil::escapeHtml(role_->name), colour));
    if (auto ability = clip->getChild<rt::TextField>("abilityTxt"))
        ability->setHtmlText(StringUtil::setColor(std::to_string(role_->teamStrength), colour));
}

void ArenaTile::clear() {
    role_.reset();
    if (skin) skin->setVisible(false);
}

rt::Value ArenaTile::data() const {
    return role_ ? rt::Value(role_) : rt::Value::null();
}

void ArenaTile::selected() {
    if (!role_) return;
    selectRank = role_->teamRank;
    if (auto clip = clipOf(skin)) clip->gotoAndStop(2);
}

void ArenaTile::unSelected() {
    if (auto clip = clipOf(skin)) clip->gotoAndStop(1);
}

}  // namespace arena
