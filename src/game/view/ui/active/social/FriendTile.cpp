/*
 * Draws one role into a two-frame row and keeps its highlight in step with the shared selectUid.
 * setup() makes both highlight marks once, off the display list. update() picks the frame, fills
 * its parts and decides the highlight last, so a tile handed another role drops a mark that isn't
 * due. The list also calls addSelect() on a tap, which records the uid for later updates.
 */
#include "game/view/ui/active/social/FriendTile.h"

#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

std::shared_ptr<rt::DisplayObject> makeSelect(std::string_view cls) {
    auto mark = rt::ClassRegistry::instance().create<rt::DisplayObject>(cls);
    // The mark takes no taps, so a tap on a highlighted row still reaches the row.
    if (auto area = std::dynamic_pointer_cast<rt::InteractiveObject>(mark)) area->setMouseEnabled(false);
    return mark;
}

}  // namespace

void FriendTile::setup(const std::shared_ptr<rt::DisplayObject>& skin,
                       const std::shared_ptr<rt::DisplayObjectContainer>& parent) {
    RecordTile::setup(skin, parent);
    if (!row_) return;
    iconMc_ = row_->getChildByName("iconMc");
    teamSelect_ = makeSelect(TEAM_SELECT);
    friendSelect_ = makeSelect(FRIEND_SELECT);
}

void FriendTile::update(const rt::Value& item) {
    vo_ = item.native<FriendRoleVO>();
    if (!row_ || !vo_ || !vo_->baseRole) return clear();
    showRow();
    const BaseRoleVO& role = *vo_->baseRole;
    const bool team = isTeam(*vo_);
    row_->gotoAndStop(team ? 1 : 2);
    // The frame change makes the frame's own parts anew.
    iconMc_ = row_->getChildByName("iconMc");
    if (auto icon = std::dynamic_pointer_cast<rt::MovieClip>(iconMc_)) {
        icon->gotoAndStop(role.styleId);
        icon->setFilters(vo_->isOnline ? std::vector<rt::BitmapFilter>{}
                                       : std::vector<rt::BitmapFilter>{UiConfig::DISABLE_CMF});
    }
    setText("nameTxt", StringUtil::escapeHtml(role.name), !team);
    setText("lvTxt", std::to_string(role.lv) + LanguageConfig::getMsg(MSG_LEVEL), !team);
    if (auto type = row_->getChild<rt::MovieClip>("typeMc"))
        type->gotoAndStop(role.uid <= MARKED_UID_MAX ? 2 : 1);
    if (role.uid == selectUid) {
        addSelect();
    } else {
        removeSelect();
    }
}

// The text is set as HTML, so a caller must escape whatever may hold markup, as update() does with
// the role's name. Without white the field keeps its own colour.
void FriendTile::setText(std::string_view name, const std::string& text, bool white) {
    auto field = row_->getChild<rt::TextField>(name);
    if (!field) return;
    field->setHtmlText(white ? StringUtil::setColor(text, "#FFFFFF") : text);
    UiConfig::setTextFont(*field);
}

// selectUid is left alone: a selected role whose tile is cleared gets its mark again when a tile
// next draws it.
void FriendTile::clear() {
    removeSelect();
    vo_.reset();
    removeRow();
}

void FriendTile::addSelect() {
    if (!vo_ || !vo_->baseRole || !row_) return;
    selectUid = vo_->baseRole->uid;
    auto mark = isTeam(*vo_) ? teamSelect_ : friendSelect_;
    // A role may have joined or left the team since it was marked, so the mark of the other kind
    // is taken off first.
    if (shownSelect_ != mark) removeSelect();
    shownSelect_ = mark;
    if (!mark) return;
    // Beneath the portrait.
    const int at = iconMc_ && iconMc_->parent() == row_.get() ? row_->getChildIndex(iconMc_.get()) : 0;
    if (mark->parent()) mark->parent()->removeChild(mark.get());
    row_->addChildAt(mark, at);
}

void FriendTile::removeSelect() {
    // The mark only leaves the display list; teamSelect_ or friendSelect_ still owns it for the
    // next use.
    if (shownSelect_ && shownSelect_->parent()) shownSelect_->parent()->removeChild(shownSelect_.get());
    shownSelect_.reset();
}

bool FriendTile::isSelectShown() const {
    return shownSelect_ && shownSelect_->parent();
}
