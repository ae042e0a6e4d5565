/*
 * Draws one book on an icon part of a page and carries the selection mark when asked. update()
 * stores the book, fills name and picture from its table row and refreshes the bar. A missing part
 * is allowed: the methods then skip the drawing.
 */
#include "game/view/ui/active/retreatFrame/SkillIcon.h"

#include <cstdlib>

#include "engine/ui/progressBar/BaseProgressBar.h"
#include "game/data/table/SkillTable.h"
#include "game/data/vo/SkillVO.h"
#include "game/view/ui/active/skill/SkillText.h"
#include "game/view/ui/base/BaseIcon.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

namespace retreat {

namespace {
constexpr double BAR_TWEEN_MS = 300;
}

SkillIcon::SkillIcon(const std::shared_ptr<rt::DisplayObjectContainer>& p_skin, const std::string& tileName)
    : skin(p_skin) {
    // Takes the number after the last underscore, so "tile_3" gives 3. A name with no underscore,
    // or nothing after it, leaves tileIndex at -1.
    const size_t at = tileName.rfind('_');
    if (at != std::string::npos && at + 1 < tileName.size()) tileIndex = std::atoi(tileName.c_str() + at + 1);
    if (!skin) return;
    // The part answers taps as one object, so SkillFrame::onClick() sees its "icon" name and not
    // that of a child.
    skin->setMouseChildren(false);
    icon_ = std::make_unique<BaseIcon>(skin->getChild<rt::DisplayObjectContainer>("iconMc"));
    if (auto barMc = skin->getChild<rt::DisplayObjectContainer>("barMc")) {
        bar_ = std::make_shared<BaseProgressBar>();
        bar_->setup(barMc->getChildByName("bar"), BAR_TWEEN_MS);
    }
}

// Defined here, where BaseIcon is complete, because the unique_ptr has to delete it and the header
// only declares the class.
SkillIcon::~SkillIcon() = default;

void SkillIcon::update(const std::shared_ptr<SkillVO>& vo) {
    skillVO = vo;
    if (!skin || !vo) return hide();
    skin->setVisible(true);
    // A book without a table row is still shown, with an empty name and zero for quality and
    // picture.
    auto row = SkillTable::getStyleMainTableVO(vo->tableId);
    SkillText::set(skin, "nameTxt", SkillText::qualityName(row ? row->name : "", row ? row->quality : 0),
                   true);
    if (icon_ && icon_->skin) icon_->setIcon(row ? row->quality : 0, row ? row->icon : 0);
    updateExpBar();
}

void SkillIcon::updateExpBar() {
    if (!bar_ || !skillVO) return;
    auto row = SkillTable::getStyleMainTableVO(skillVO->tableId);
    const int times = row ? row->getTimes : 0;
    // Studied times over needed times: 3 of 4 fills 0.75. A need of 0 leaves the bar empty and
    // avoids dividing by zero.
    bar_->setProgress(times > 0 ? static_cast<double>(skillVO->studyNum) / times : 0);
}

void SkillIcon::addSelect(const std::shared_ptr<rt::DisplayObject>& mark) {
    if (!skin || !mark) return;
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(mark)) clip->play();
    if (auto slot = skin->getChild<rt::DisplayObjectContainer>("iconMc")) {
        // The mark moves from icon to icon, so it takes the position of this icon's picture each
        // time.
        mark->setX(slot->x());
        mark->setY(slot->y());
    }
    skin->addChild(mark);
}

void SkillIcon::hide() {
    if (skin) skin->setVisible(false);
}

}  // namespace retreat
