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
    BaseUiTile::setup(skin, parent);
    row_ = std::dynamic_pointer_cast<rt::MovieClip>(skin);
    if (!row_) return;
    row_->setMouseChildren(false);
    row_->stop();
    row_->setCacheAsBitmap(true);
    removeSelect();
}

void FriendTile::update(const rt::Value& item) {
    entry_ = item.native<FriendRoleVO>();
    if (!row_ || !entry_ || !entry_->baseRole) return clear();
    if (parent && !row_->parent()) parent->addChild(row_);
    const BaseRoleVO& role = *entry_->baseRole;
    if (auto portrait = row_->getChild<rt::MovieClip>("roleMc")) {
        portrait->gotoAndStop(role.styleId);
        portrait->setFilters(entry_->isOnline ? std::vector<rt::BitmapFilter>{}
                                              : std::vector<rt::BitmapFilter>{UiConfig::DISABLE_CMF});
    }
    if (auto name = row_->getChild<rt::TextField>("nameTxt")) {
        name->setHtmlText(StringUtil::escapeHtml(role.name));
        UiConfig::setTextFont(*name);
    }
    if (auto type = row_->getChild<rt::MovieClip>("typeMc"))
        type->gotoAndStop(role.uid <= MARKED_UID_MAX ? 2 : 1);
}

void FriendTile::clear() {
    removeSelect();
    entry_.reset();
    if (row_ && row_->parent()) row_->parent()->removeChild(row_.get());
}

rt::Value FriendTile::data() const {
    return entry_ ? rt::Value(entry_) : rt::Value::null();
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
