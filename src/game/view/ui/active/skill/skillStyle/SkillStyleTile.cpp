/*
 * Draws one style slot: icon, name, level, an optional buff and a background that shows selection.
 * A slot without a style is taken off its parent and not merely blanked, and update puts it back
 * once there is a style to show. The background depends on both the level and the selection, so
 * update stores the new level before it refreshes the selected state.
 */
#include "game/view/ui/active/skill/skillStyle/SkillStyleTile.h"

#include "engine/util/StringUtil.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/BuffTable.h"
#include "game/data/table/skill/StyleTable.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/skill/SkillText.h"
#include "game/view/ui/base/IconBitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

SkillStyleTile::SkillStyleTile() = default;
SkillStyleTile::~SkillStyleTile() = default;

void SkillStyleTile::init(const std::shared_ptr<rt::DisplayObjectContainer>& p_skin,
                          const std::shared_ptr<rt::DisplayObjectContainer>& p_parent, int p_index) {
    skin = p_skin;
    parent_ = p_parent;
    index = p_index;
    // The index and parent are already stored, but without a skin no icons are made, so later
    // calls rely on their null checks.
    if (!skin) return;
    // With its children out of the way, a touch reports the tile's skin itself, whose name
    // SkillStyleListFrame::indexOf reads.
    skin->setMouseChildren(false);
    skin->setCacheAsBitmap(true);
    mc_ = skin->getChild<rt::DisplayObjectContainer>("mc");
    bgMc_ = skin->getChild<rt::MovieClip>("bgMc");
    buffMc_ = mc_ ? mc_->getChild<rt::DisplayObjectContainer>("buffMc") : nullptr;
    setStyleEmblem();
    icon_ = std::make_shared<IconBitmap>(UiConfig::SKILL_ICON_SIZE, UiConfig::SKILL_ICON_SIZE);
    icon_->setX(UiConfig::SKILL_ICON_SIZE / 2);
    icon_->setY(UiConfig::SKILL_ICON_SIZE / 2);
    if (auto holder = mc_ ? mc_->getChild<rt::DisplayObjectContainer>("iconMc") : nullptr)
        holder->addChild(icon_);
    buffIcon_ = std::make_shared<IconBitmap>(UiConfig::SKILL_BUFF_ICON_SIZE, UiConfig::SKILL_BUFF_ICON_SIZE);
    buffIcon_->setX(UiConfig::SKILL_BUFF_ICON_SIZE / 2);
    buffIcon_->setY(UiConfig::SKILL_BUFF_ICON_SIZE / 2);
    if (auto holder = buffMc_ ? buffMc_->getChild<rt::DisplayObjectContainer>("iconMc") : nullptr)
        holder->addChild(buffIcon_);
    // Frames count from 1 and indexes from 0, so tile 0 goes to frame 1.
    SkillText::gotoFrame(skin, "idMc", index + 1);
    // The tile starts with no style.
    isSelect = true;
    // Detaches the skin, so the slot stays off the panel until update is given a style.
    clear();
    isSelect = false;
}

// Role styles 7 to 12 are the second sex of sects 1 to 6.
void SkillStyleTile::setStyleEmblem() {
    // Style 9 gives frame 3, while style 6 stays at 6.
    const int style = PlayerData::styleId();
    SkillText::gotoFrame(bgMc_, "styleMc", style > 6 ? style - 6 : style);
}

void SkillStyleTile::update(int styleId, int p_lv) {
    tableId = styleId;
    lv = p_lv;
    // Runs after lv is stored, because setSelected reads it to decide whether the background is
    // grey.
    setSelected(isSelect);
    if (styleId == 0) {
        clear();
        return;
    }
    // Level 0 is looked up as well, so an unlearnt style can still show its name and icon in grey.
    // With no row, the name is empty and the icon gets 0.
    auto row = StyleTable::getTable(styleId, lv);
    const std::string name = row ? row->name : std::string();
    auto lvMc = mc_ ? mc_->getChild<rt::MovieClip>("lvMc") : nullptr;
    if (lv > 0) {
        if (lvMc) {
            lvMc->setVisible(true);
            // The level is used directly as the frame number, which is why level 0 hides the clip
            // instead.
            lvMc->gotoAndStop(lv);
        }
        if (mc_) mc_->setFilters({});
        if (bgMc_ && !isSelect) bgMc_->setFilters({});
        SkillText::set(mc_, "nameTxt", SkillText::font("#FFFFFF", StringUtil::escapeHtml(name)), true);
    } else {
        if (lvMc) lvMc->setVisible(false);
        if (mc_) mc_->setFilters({UiConfig::DISABLE_CMF});
        SkillText::set(mc_, "nameTxt", SkillText::font("#9a9a9a", StringUtil::escapeHtml(name)), true);
    }
    if (icon_) icon_->update(row ? row->icon : 0);
    // No buff number and a number without a table row are treated alike: the buff part is taken
    // off the tile.
    auto buff = row && row->buff_1 != 0 ? BuffTable::getRow(row->buff_1) : nullptr;
    if (!buff) {
        SkillText::detach(buffMc_);
    } else if (buffMc_) {
        // An earlier style without a buff may have detached this part, so it is added back before
        // being filled.
        if (mc_ && !buffMc_->parent()) mc_->addChild(buffMc_);
        if (buffIcon_) buffIcon_->update(buff->icon);
        SkillText::set(buffMc_, "nameTxt", StringUtil::escapeHtml(buff->name), true);
    }
    auto parent = parent_.lock();
    // Undoes an earlier clear. It comes last, so the slot returns with its new content already
    // drawn.
    if (skin && parent && !skin->parent()) parent->addChild(skin);
}

void SkillStyleTile::setSelected(bool selected) {
    isSelect = selected;
    if (bgMc_) {
        bgMc_->gotoAndStop(selected ? 2 : 1);
        // Only an unselected tile at level 0 has a grey background; selecting it lifts the grey,
        // and deselecting brings it back.
        if (!selected && lv == 0) {
            bgMc_->setFilters({DISABLE_CMF});
        } else {
            bgMc_->setFilters({});
        }
    }
    // The emblem clip sits inside the background, so it is set again after the background changes
    // frame.
    setStyleEmblem();
}

void SkillStyleTile::clear() {
    // A slot already off the panel is left as it is, so repeated calls do no harm.
    if (!skin || !skin->parent()) return;
    isSelect = false;
    SkillText::detach(skin);
}
