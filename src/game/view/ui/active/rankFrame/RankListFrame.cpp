#include "game/view/ui/active/rankFrame/RankListFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TileIndex.h"
#include "engine/ui/list/TouchList.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/RankData.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/rankFrame/RankListTile.h"
#include "game/view/ui/active/rankFrame/RoleFrame.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

void setText(rt::DisplayObjectContainer& skin, std::string_view name, const std::string& html) {
    auto txt = skin.getChild<rt::TextField>(name);
    if (!txt) return;
    txt->setHtmlText(html);
    UiConfig::setTextFont(*txt);
}

}  // namespace

RankListFrame::RankListFrame(std::shared_ptr<rt::DisplayObjectContainer> parent)
    : parent_(std::move(parent)) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    roleFrame = std::make_shared<rank::RoleFrame>(parent_);
    if (!skin_) return;
    skin_->setName("selfRankMc");
    if (auto card = skin_->getChild<rt::DisplayObjectContainer>("roleMc"))
        for (std::string_view name : {"friendBtn", "lookBtn"})
            if (auto button = card->getChildByName(name)) button->setVisible(false);
    if (auto ability = skin_->getChild<rt::MovieClip>("abilityMc")) ability->stop();
    if (auto frame = skin_->getChild<rt::DisplayObjectContainer>("rankFrame")) {
        list_ = std::make_shared<TouchList>();
        list_->isAuto = false;
        list_->dir = std::string(TouchList::DIR_Y);
        list_->setup(frame, TouchList::tileClass<RankListTile>());
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &RankListFrame::onClick));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &RankListFrame::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &RankListFrame::onMoveEnd));
}

RankListFrame::~RankListFrame() {
    if (listening_)
        EventManager::removeEventListener(ROLE_FRAME_UPDATE, rt::listener(this, &RankListFrame::onRole));
    if (touch_) touch_->stop();
}

void RankListFrame::updateFrame(const std::string& tagBtn) {
    const bool strength = tagBtn == "strengthTagBtn";
    if (!strength && tagBtn != "practiceTagBtn") return;
    drawSelf(strength ? 1 : 2);
    const auto& ranks = strength ? RankData::strengthRank : RankData::practiceRank;
    rt::Value rows = rt::Value::array();
    if (ranks)
        for (const auto& vo : *ranks)
            if (vo) rows.push(rt::Value(vo));
    if (list_) list_->update(rows);
    if (rows.size() > 0) select(0);
}

void RankListFrame::drawSelf(int type) {
    if (!skin_) return;
    if (auto ability = skin_->getChild<rt::MovieClip>("abilityMc")) ability->gotoAndStop(type);
    const int own = type == 1 ? RankData::myStrengthRank : RankData::myPracticeRank;
    const std::string place = own != 0 ? std::to_string(own) : LanguageConfig::getMsg(MSG_NOT_RANKED);
    setText(*skin_, "myRankTxt",
            StringUtil::setColor(LanguageConfig::getMsg(MSG_MY_RANK) + ":", "#FFC600") +
                StringUtil::setColor(place, "#FFFFFF"));
    setText(*skin_, "myStrengthTxt",
            std::to_string(type == 1 ? PlayerData::score() : PlayerData::practice()));
    setText(*skin_, "myLvTxt", std::to_string(PlayerData::lv()));
}

void RankListFrame::select(int index) {
    if (!list_ || index < 0 || index >= static_cast<int>(list_->tileList.size())) return;
    auto tile = std::dynamic_pointer_cast<RankListTile>(list_->tileList[static_cast<size_t>(index)]);
    if (!tile || !tile->vo()) return;
    if (auto card = skin_->getChild<rt::DisplayObjectContainer>("roleMc")) card->setVisible(true);
    tile->selected();
    if (lastTile_) lastTile_->unSelected();
    lastTile_ = tile;
    EventManager::dispatchEvent(ROLE_FRAME_UPDATE, rt::Value(tile->vo()));
    if (auto card = skin_->getChild<rt::DisplayObjectContainer>("roleMc"))
        for (std::string_view name : {"friendBtn", "lookBtn"})
            if (auto button = card->getChildByName(name)) button->setVisible(false);
}

void RankListFrame::show() {
    if (!skin_ || !parent_) return;
    // Under the help button, so its glow stays on top.
    auto help = parent_->getChildByName("helpBtn");
    const int at = help ? parent_->getChildIndex(help.get()) : -1;
    parent_->addChildAt(skin_, at < 0 ? parent_->numChildren() : at);
    if (!listening_)
        EventManager::addEventListener(ROLE_FRAME_UPDATE, rt::listener(this, &RankListFrame::onRole));
    listening_ = true;
    touch_->start();
    if (auto card = skin_->getChild<rt::DisplayObjectContainer>("roleMc")) card->setVisible(false);
}

void RankListFrame::hide() {
    if (listening_)
        EventManager::removeEventListener(ROLE_FRAME_UPDATE, rt::listener(this, &RankListFrame::onRole));
    listening_ = false;
    if (!skin_) return;
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    touch_->stop();
    clear();
}

void RankListFrame::clear() {
    if (skin_)
        if (auto card = skin_->getChild<rt::DisplayObjectContainer>("roleMc")) card->setVisible(false);
    RankListTile::selectRank = 0;
    lastTile_.reset();
    if (roleFrame) roleFrame->clear();
}

void RankListFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (object) select(tileIndex(object->name()));
}

void RankListFrame::onMove(const rt::Value&) {
    if (!list_ || !touch_) return;
    list_->move(list_->dir == TouchList::DIR_Y ? touch_->startY - touch_->stageY
                                               : touch_->startX - touch_->stageX);
}

void RankListFrame::onMoveEnd(const rt::Value&) {
    if (list_) list_->moveEnd();
}

void RankListFrame::onRole(const rt::Value& vo) {
    if (roleFrame) roleFrame->update(vo.native<RankVO>());
}
