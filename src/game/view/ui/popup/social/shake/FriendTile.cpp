/*
 * Draws one role into a list row and switches the row's highlight. The list fills a tile through
 * update and empties it through clear, while FriendFrame reads the entry and decides which tile is
 * marked. The helpers look up the mark on each call and do nothing without a row.
 */
#include "game/view/ui/popup/social/shake/FriendTile.h"

#include <vector>

#include "engine/util/StringUtil.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace shake {

void FriendTile::setup(const std::shared_ptr<rt::DisplayObject>& skin,
                       const std::shared_ptr<rt::DisplayObjectContainer>& parent) {
    RecordTile::setup(skin, parent);
    // Tested after the base setup, since there may be no row to work on.
    if (!row_) return;
    removeSelect();
}

void FriendTile::update(const rt::Value& item) {
    vo_ = item.native<FriendRoleVO>();
    // An item without a role empties the tile, so no earlier role stays visible in it.
    if (!row_ || !vo_ || !vo_->baseRole) return clear();
    showRow();
    const BaseRoleVO& role = *vo_->baseRole;
    if (auto portrait = row_->getChild<rt::MovieClip>("roleMc")) {
        portrait->gotoAndStop(role.styleId);
        // The empty filter list for an online role is needed too: it removes the grey that an
        // offline role shown here before may have left.
        portrait->setFilters(vo_->isOnline ? std::vector<rt::BitmapFilter>{}
                                           : std::vector<rt::BitmapFilter>{UiConfig::DISABLE_CMF});
    }
    if (auto name = row_->getChild<rt::TextField>("nameTxt")) {
        // The name is set as HTML, so it is escaped first; a less-than sign in it then shows as
        // typed.
        name->setHtmlText(StringUtil::escapeHtml(role.name));
        UiConfig::setTextFont(*name);
    }
    // The limit is inclusive: uid 162 gets frame 2 and uid 163 gets frame 1.
    if (auto type = row_->getChild<rt::MovieClip>("typeMc"))
        type->gotoAndStop(role.uid <= MARKED_UID_MAX ? 2 : 1);
}

void FriendTile::clear() {
    // Done while the row is still there, so it does not come back with an old highlight.
    removeSelect();
    vo_.reset();
    removeRow();
}

void FriendTile::addSelect() {
    if (auto mark = row_ ? row_->getChildByName("selectMc") : nullptr) mark->setVisible(true);
}

void FriendTile::removeSelect() {
    if (auto mark = row_ ? row_->getChildByName("selectMc") : nullptr) mark->setVisible(false);
}

bool FriendTile::isSelectShown() const {
    auto mark = row_ ? row_->getChildByName("selectMc") : nullptr;
    return mark && mark->visible();
}

}  // namespace shake
