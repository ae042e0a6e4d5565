/*
 * Fills one tile of a style list from the tables and keeps its look in step with level and
 * selection. The constructor places two icon bitmaps in a skin handed in by the caller. update()
 * then stores the id, level and weapon kind, attaches or detaches the skin, redraws the content
 * and ends unselected, so a caller that wants the tile marked calls setSelected() afterwards.
 * setSelected() draws the background from the level and weapon kind last stored.
 */
#include "game/view/ui/active/partnerFrame/partnerFrame/skillFrame/StyleTile.h"

#include "engine/util/StringUtil.h"
#include "game/data/table/BuffTable.h"
#include "game/data/table/skill/StyleTable.h"
#include "game/data/table/tableVO/BuffTableVO.h"
#include "game/data/table/tableVO/StyleTableVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/IconBitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

// The unlearned background: the grey of the content, 40 darker.
rt::ColorMatrixFilter darker() {
    // Works on a copy, so the shared filter keeps its values. The fifth entry of a matrix row is a
    // constant added to that colour: indexes 4, 9 and 14 for the three colours, with the alpha row
    // untouched.
    rt::ColorMatrixFilter filter = UiConfig::DISABLE_CMF;
    for (int row = 0; row < 3; ++row) filter.matrix[row * 5 + 4] = -40;
    return filter;
}

}  // namespace

StyleTile::StyleTile(const std::shared_ptr<rt::DisplayObjectContainer>& tileSkin,
                     const std::shared_ptr<rt::DisplayObjectContainer>& popup)
    : skin(tileSkin), popup_(popup) {
    if (!skin) return;
    skin->setMouseChildren(false);
    auto mc = skin->getChild<rt::DisplayObjectContainer>("mc");
    if (!mc) return;
    icon_ = std::make_shared<IconBitmap>(UiConfig::SKILL_ICON_SIZE, UiConfig::SKILL_ICON_SIZE);
    icon_->setX(UiConfig::SKILL_ICON_SIZE / 2);
    icon_->setY(UiConfig::SKILL_ICON_SIZE / 2);
    if (auto holder = mc->getChild<rt::DisplayObjectContainer>("iconMc")) holder->addChild(icon_);
    auto buff = mc->getChild<rt::DisplayObjectContainer>("buffMc");
    buffIcon_ = std::make_shared<IconBitmap>(UiConfig::SKILL_BUFF_ICON_SIZE, UiConfig::SKILL_BUFF_ICON_SIZE);
    buffIcon_->setX(UiConfig::SKILL_BUFF_ICON_SIZE / 2);
    buffIcon_->setY(UiConfig::SKILL_BUFF_ICON_SIZE / 2);
    if (auto holder = buff ? buff->getChild<rt::DisplayObjectContainer>("iconMc") : nullptr)
        holder->addChild(buffIcon_);
}

void StyleTile::update(int styleId, int styleLv, int weaponKind) {
    if (!skin) return;
    styleId_ = styleId;
    styleLv_ = styleLv;
    weaponKind_ = weaponKind;
    // The fields are already stored here, so styleId() reports 0 for a detached tile.
    if (styleId == 0) {
        if (skin->parent()) skin->parent()->removeChild(skin.get());
        return;
    }
    if (!skin->parent() && popup_) popup_->addChild(skin);
    const auto row = StyleTable::getTable(styleId, styleLv);
    auto mc = skin->getChild<rt::DisplayObjectContainer>("mc");
    if (mc) {
        auto lv = mc->getChild<rt::MovieClip>("lvMc");
        if (lv) {
            // Frames count from 1, so level 0 has no frame of its own and the clip is hidden
            // instead.
            lv->setVisible(styleLv > 0);
            if (styleLv > 0) lv->gotoAndStop(styleLv);
        }
        if (styleLv > 0)
            mc->setFilters({});
        else
            mc->setFilters({UiConfig::DISABLE_CMF});
        if (auto name = mc->getChild<rt::TextField>("nameTxt"))
            name->setHtmlText(StringUtil::setColor(StringUtil::escapeHtml(row ? row->name : ""),
                                                   styleLv > 0 ? "#FFFFFF" : "#9a9a9a"));
        if (icon_) icon_->update(row ? row->icon : 0);
        // A missing style row, a buff_1 of 0 and an unknown buff all end as null, which hides the
        // buff part below.
        const auto buff = row && row->buff_1 != 0 ? BuffTable::getRow(row->buff_1) : nullptr;
        if (buffIcon_) buffIcon_->update(buff ? buff->icon : 0);
        if (auto part = mc->getChild<rt::DisplayObjectContainer>("buffMc")) {
            part->setVisible(buff != nullptr);
            if (auto name = part->getChild<rt::TextField>("nameTxt")) name->setText(buff ? buff->name : "");
        }
    }
    setSelected(false);
}

void StyleTile::setSelected(bool selected) {
    if (!skin) return;
    auto bg = skin->getChild<rt::MovieClip>("bgMc");
    if (!bg) return;
    bg->gotoAndStop(selected ? 2 : 1);
    // Selecting an unlearned tile clears only the background's grey; the filter update() put on
    // the content stays.
    if (selected || styleLv_ > 0)
        bg->setFilters({});
    else
        bg->setFilters({darker()});
    if (auto style = bg->getChild<rt::MovieClip>("styleMc")) style->gotoAndStop(weaponKind_);
}
