/*
 * Counts, for one dice face, the team members who could act on it and writes the number on the
 * button. The face comes from the skin's own name, and canUse decides role by role.
 */
#include "game/view/fight/overlay/Dice.h"

#include <charconv>
#include <string>

#include "game/data/table/SkillTable.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

Dice::Dice(std::shared_ptr<rt::DisplayObjectContainer> skin) : skin_(std::move(skin)) {
    if (!skin_) return;
    constexpr std::string_view PREFIX = "diceMc";
    const std::string& name = skin_->name();
    // "diceMc3" gives 3; without digits after the prefix id_ stays 0, a face canUse refuses, so
    // the count stays hidden.
    if (name.size() > PREFIX.size())
        std::from_chars(name.data() + PREFIX.size(), name.data() + name.size(), id_);
    skin_->setMouseChildren(false);
    if (auto face = skin_->getChild<rt::MovieClip>("mc")) face->gotoAndStop(id_);
    numMc_ = skin_->getChild<rt::DisplayObjectContainer>("numMc");
    if (numMc_) txt_ = numMc_->getChild<rt::TextField>("txt");
}

bool Dice::canUse(const FightRoleBaseVO& role, int face) {
    if (face < 1 || face > static_cast<int>(role.skillList.size()) || role.hp <= 0) return false;
    const auto& skill = role.skillList[face - 1];
    if (!skill) return false;
    // A skill the table does not know costs nothing here: the server judges.
    auto row = SkillTable::data.find(skill->tableId);
    const int cost = row != SkillTable::data.end() && row->second ? row->second->mp : 0;
    // The exact cost is enough: 30 mp pays for a skill of 30.
    return role.mp >= cost;
}

void Dice::update(const FightInfo::Team& team) {
    int count = 0;
    for (const auto& role : team)
        if (role && canUse(*role, id_)) ++count;
    if (numMc_) numMc_->setVisible(count != 0);
    // At 0 the text keeps its old number, unseen because its holder is hidden.
    if (txt_ && count != 0) {
        txt_->setText(std::to_string(count));
        UiConfig::setTextFont(*txt_);
    }
}
