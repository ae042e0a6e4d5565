/*
 * Builds and drives the touchable picture of one instance. update() names the skin after the row's
 * id, places it and starts the picture load; placeSword() then sets the sword against the
 * picture's size. The sword is made once and joins the skin only while showSword(true) holds, so
 * its parent is the record of whether it shows.
 */
#include "game/view/ui/active/instance/BuildIcon.h"

#include <string>

#include "game/data/table/tableVO/InstanceTableVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/instance/InstanceFrame.h"
#include "game/view/ui/base/IconPic.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

constexpr const char* SWORD_CLASS = "asset.ui.active.instanceMc.SwordMc";

}  // namespace

BuildIcon::BuildIcon() {
    skin_ = std::make_shared<rt::Sprite>();
    skin_->setMouseChildren(false);
    icon_ = std::make_shared<IconPic>();
    skin_->addChild(icon_);
    sword_ = rt::ClassRegistry::instance().create<rt::MovieClip>(SWORD_CLASS);
    if (sword_) sword_->setMouseEnabled(false);
}

void BuildIcon::update(const std::shared_ptr<InstanceTableVO>& row) {
    row_ = row;
    if (!row_) return;
    skin_->setName(std::string(ICON_NAME) + std::to_string(row_->id));
    // The positions file places the picture; a row it lacks keeps the
    // table's own place.
    const auto at = InstanceFrame::xmlPool.find(row_->id);
    skin_->setX(at != InstanceFrame::xmlPool.end() ? at->second.first : row_->iconX);
    skin_->setY(at != InstanceFrame::xmlPool.end() ? at->second.second : row_->iconY);
    // The listener places the sword again once the picture is in; the direct call below places it
    // for the time until then.
    icon_->update(row_->icon, rt::listener(this, &BuildIcon::placeSword));
    placeSword();
}

// The sword stands on the bottom centre of the loaded picture.
void BuildIcon::placeSword() {
    if (!sword_) return;
    // A picture with no size yet counts as ICON_SIZE wide, which puts the sword at half of that.
    const double w = icon_->width() > 0 ? icon_->width() : UiConfig::ICON_SIZE;
    const double h = icon_->height() > 0 ? icon_->height() : UiConfig::ICON_SIZE;
    sword_->setX(w / 2);
    sword_->setY(h);
}

void BuildIcon::showSword(bool on) {
    if (!sword_) return;
    if (on) {
        skin_->addChild(sword_);
        sword_->play();
    } else {
        // Stopped as well as removed, so the clip does not run on while off the skin.
        sword_->stop();
        if (sword_->parent()) sword_->parent()->removeChild(sword_.get());
    }
}

bool BuildIcon::swordShown() const {
    return sword_ && sword_->parent() == skin_.get();
}

void BuildIcon::setDark(bool dark) {
    if (dark)
        skin_->setFilters({UiConfig::DARK_CMF});
    else
        skin_->setFilters({});
}
