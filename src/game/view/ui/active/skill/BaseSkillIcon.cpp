/*
 * Draws one skill record on an icon skin. update() picks style(), by() or magic() from the
 * record's native type; each finds the table row for the record's tableId and hands name, quality,
 * picture and level to the shared draw(). setup() must come first, as it finds the parts drawn on.
 * clear() takes the skin off its parent and the next update() puts it back, so one icon can be
 * reused for many records.
 */
#include "game/view/ui/active/skill/BaseSkillIcon.h"

#include <string>

#include "game/data/table/SkillTable.h"
#include "game/data/table/skill/ByTable.h"
#include "game/data/table/skill/MagicTable.h"
#include "game/data/vo/SkillByVO.h"
#include "game/data/vo/SkillMagicVO.h"
#include "game/data/vo/SkillVO.h"
#include "game/view/ui/active/skill/SkillText.h"
#include "game/view/ui/base/BaseIcon.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

namespace {

// Looks a row up without inserting one, so a missing id leaves the shared table unchanged and
// yields null. Callers turn null into an empty name, quality 0 and picture 0.
template <typename Map>
auto rowOf(const Map& table, int id) -> typename Map::mapped_type {
    auto found = table.find(id);
    return found == table.end() ? nullptr : found->second;
}

}  // namespace

BaseSkillIcon::BaseSkillIcon() = default;
BaseSkillIcon::~BaseSkillIcon() = default;

void BaseSkillIcon::setup(const std::shared_ptr<rt::DisplayObject>& p_skin,
                          const std::shared_ptr<rt::DisplayObjectContainer>& p_parent) {
    BaseUiTile::setup(p_skin, p_parent);
    auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    if (!holder) return;
    // Taps then report the icon itself and not one of its parts.
    holder->setMouseChildren(false);
    icon_ = std::make_unique<BaseIcon>(holder->getChild<rt::DisplayObjectContainer>("iconMc"));
    stateMc_ = holder->getChild<rt::MovieClip>("stateMc");
    if (auto lv = holder->getChild<rt::MovieClip>("lvMc")) lv->gotoAndStop(1);
}

void BaseSkillIcon::update(const rt::Value& record) {
    data_ = record;
    if (auto vo = record.native<SkillVO>()) {
        style(*vo);
    } else if (auto byVO = record.native<SkillByVO>()) {
        by(*byVO);
    } else if (auto magicVO = record.native<SkillMagicVO>()) {
        magic(*magicVO);
    }
    putBack();
}

void BaseSkillIcon::style(const SkillVO& vo) {
    auto row = SkillTable::getStyleMainTableVO(vo.tableId);
    draw(row ? row->name : std::string(), row ? row->quality : 0, row ? row->icon : 0, vo.lv);
    auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    if (!stateMc_ || !holder) return;
    if (vo.dice != 0) {
        // The frame is set before "diceMc" is looked up, because a clip's children depend on its
        // frame. The die value is used directly as a frame number: dice 4 shows frame 4.
        stateMc_->gotoAndStop(2);
        if (auto dice = stateMc_->getChild<rt::MovieClip>("diceMc")) dice->gotoAndStop(vo.dice);
        if (!stateMc_->parent()) holder->addChild(stateMc_);
    } else {
        // A dice of 0 means no seat. The clip is detached, not destroyed: stateMc_ still holds it
        // for a later record that has one.
        SkillText::detach(stateMc_);
    }
}

void BaseSkillIcon::by(const SkillByVO& vo) {
    auto row = rowOf(ByTable::data, vo.tableId);
    draw(row ? row->name : std::string(), row ? row->quality : 0, row ? row->icon : 0, vo.lv);
}

void BaseSkillIcon::magic(const SkillMagicVO& vo) {
    auto row = rowOf(MagicTable::data, vo.tableId);
    draw(row ? row->name : std::string(), row ? row->quality : 0, row ? row->icon : 0, vo.lv);
}

void BaseSkillIcon::draw(const std::string& name, int quality, int icon, int lv) {
    auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    SkillText::set(holder, "nameTxt", SkillText::qualityName(name, quality), true);
    SkillText::gotoFrame(holder, "lvMc", lv);
    if (icon_ && icon_->skin) icon_->setIcon(quality, icon);
}

void BaseSkillIcon::putBack() {
    // Skips a skin that already has a parent, so repeated updates don't change its depth among its
    // siblings.
    if (skin && parent && !skin->parent()) parent->addChild(skin);
}

void BaseSkillIcon::clear() {
    data_ = rt::Value::null();
    SkillText::detach(skin);
}
