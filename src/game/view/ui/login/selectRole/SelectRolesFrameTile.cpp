/*
 * Binds one role to a tile skin. update() takes the role out of the list's item and fills the skin
 * from it, or falls through to clear() when there is no role or no movie clip. clear() drops the
 * role and takes the skin off its parent, and the next successful update() puts it back.
 */
#include "game/view/ui/login/selectRole/SelectRolesFrameTile.h"

#include <string>

#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

void SelectRolesFrameTile::setup(const std::shared_ptr<rt::DisplayObject>& tileSkin,
                                 const std::shared_ptr<rt::DisplayObjectContainer>& listParent) {
    BaseUiTile::setup(tileSkin, listParent);
    if (auto clip = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin))
        clip->setMouseChildren(false);
}

rt::Value SelectRolesFrameTile::data() const {
    return role ? rt::Value(role) : rt::Value::null();
}

void SelectRolesFrameTile::update(const rt::Value& item) {
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(skin);
    role = item.native<BaseRoleVO>();
    if (!clip || !role) return clear();
    if (!clip->parent() && parent) parent->addChild(clip);
    // A figure outside the skin's frames is held to the nearest one.
    clip->gotoAndStop(role->styleId);
    if (auto name = clip->getChild<rt::TextField>("nameTxt")) {
        // The name is the player's own text: escaped before it becomes markup.
        name->setHtmlText(StringUtil::escapeHtml(role->name));
        UiConfig::setTextFont(*name);
    }
    if (auto level = clip->getChild<rt::TextField>("levelTxt")) {
        level->setText(LanguageConfig::getMsg(LEVEL_MSG) + " " + std::to_string(role->lv));
        UiConfig::setTextFont(*level);
    }
}

void SelectRolesFrameTile::clear() {
    // A tile without a role cannot be selected: SelectRolesFrame::selectTile checks for this.
    role.reset();
    if (skin && skin->parent()) skin->parent()->removeChild(skin.get());
}
