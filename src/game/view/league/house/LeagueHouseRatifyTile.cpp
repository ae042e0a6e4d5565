#include "game/view/league/house/LeagueHouseRatifyTile.h"

#include <string>

#include "game/LanguageConfig.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/LeagueMemberVO.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

void write(rt::DisplayObjectContainer& box, const char* part, const std::string& text) {
    auto field = box.getChild<rt::TextField>(part);
    if (!field) return;
    field->setText(text);
    UiConfig::setTextFont(*field);
}

}  // namespace

void LeagueHouseRatifyTile::setup(const std::shared_ptr<rt::DisplayObject>& skin,
                                  const std::shared_ptr<rt::DisplayObjectContainer>& parent) {
    BaseUiTile::setup(skin, parent);
    box_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    if (!box_) return;
    box_->setMouseChildren(false);
    selectMc_ = box_->getChildByName("selectMc");
    if (selectMc_) box_->removeChild(selectMc_.get());
}

void LeagueHouseRatifyTile::update(const rt::Value& item) {
    auto vo = item.native<LeagueMemberVO>();
    if (!vo || !vo->baseRoleVO || !box_) return;
    vo_ = vo;
    const auto& role = *vo_->baseRoleVO;
    box_->setVisible(true);
    if (auto style = box_->getChild<rt::MovieClip>("styleMc")) style->gotoAndStop(std::max(1, role.styleId));
    write(*box_, "nameTxt", role.name);
    write(*box_, "lvTxt", std::to_string(role.lv) + LanguageConfig::getMsg(LEVEL_MSG));
    write(*box_, "strenTxt", LanguageConfig::getMsg(STRENGTH_MSG) + ":" + std::to_string(role.strength));
    role.uid == selectId ? selected() : unSelected();
}

void LeagueHouseRatifyTile::selected() {
    if (!vo_ || !box_) return;
    selectId = vo_->uid();
    if (selectMc_ && !selectMc_->parent()) box_->addChild(selectMc_);
}

void LeagueHouseRatifyTile::unSelected() {
    if (selectMc_ && selectMc_->parent()) selectMc_->parent()->removeChild(selectMc_.get());
}

void LeagueHouseRatifyTile::clear() {
    vo_.reset();
    unSelected();
    if (box_) box_->setVisible(false);
}

rt::Value LeagueHouseRatifyTile::data() const {
    return vo_ ? rt::Value(vo_) : rt::Value::null();
}
