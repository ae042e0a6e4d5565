/*
 * Shows the guild log as a list scrolled by touch over a dimmed stage. show hands the list plain
 * indices into LeagueData::leagueLogListData, and each LeagueLogTile looks its entry up there, so
 * no entry is copied here. hide undoes show and empties the list.
 */
#include "game/view/league/house/LeagueLogFrame.h"

#include <string>

#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "game/data/player/LeagueData.h"
#include "game/view/league/house/LeagueLogTile.h"
#include "game/view/ui/StageCover.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"

// Without a skin the constructor ends before list_ and touch_ exist, so later methods check for
// null. The host is held weakly and show does nothing once it is gone.
LeagueLogFrame::LeagueLogFrame(std::shared_ptr<rt::DisplayObjectContainer> host) : host_(host) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    backdrop_ = std::make_shared<rt::Sprite>();
    if (!skin_) return;
    skin_->setName("leagueLogMc");
    if (auto listMc = skin_->getChild<rt::DisplayObjectContainer>("listMc")) {
        list_ = std::make_shared<TouchList>();
        list_->isAuto = false;
        list_->isInertia = true;
        list_->dir = std::string(TouchList::DIR_Y);
        list_->setup(listMc, TouchList::tileClass<LeagueLogTile>());
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &LeagueLogFrame::onClick));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &LeagueLogFrame::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &LeagueLogFrame::onMoveEnd));
    align();
}

LeagueLogFrame::~LeagueLogFrame() {
    if (touch_) touch_->stop();
}

void LeagueLogFrame::show() {
    auto host = host_.lock();
    if (!skin_ || !host) return;
    showing_ = true;
    // The backdrop goes in first because later children are drawn above earlier ones.
    host->addChild(backdrop_);
    host->addChild(skin_);
    touch_->start();
    rt::Value rows = rt::Value::array();
    for (size_t i = 0; i < LeagueData::leagueLogListData.size(); ++i) rows.push(static_cast<int>(i));
    if (list_) list_->update(rows);
}

void LeagueLogFrame::hide() {
    showing_ = false;
    if (touch_) touch_->stop();
    if (skin_ && skin_->parent()) skin_->parent()->removeChild(skin_.get());
    if (backdrop_->parent()) backdrop_->parent()->removeChild(backdrop_.get());
    if (list_) list_->update(rt::Value::null());
}

// The skin's origin is put at the middle of the stage: a width of 960 gives x 480.
void LeagueLogFrame::align() {
    if (skin_) {
        skin_->setX(StageManager::width >> 1);
        skin_->setY(StageManager::height >> 1);
    }
    StageCover::draw(*backdrop_, 0.4);
}

void LeagueLogFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (object && object->name() == "closeBtn") hide();
}

void LeagueLogFrame::onMove(const rt::Value&) {
    // The offset is start minus current: a drag up from 300 to 260 gives 40.
    if (list_) list_->move(touch_->startY - touch_->stageY);
}

void LeagueLogFrame::onMoveEnd(const rt::Value&) {
    if (list_) list_->moveEnd();
}
