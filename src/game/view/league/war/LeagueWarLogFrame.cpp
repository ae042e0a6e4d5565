/*
 * Shows the war log as a list dragged up and down. show() puts the skin under the parent and asks
 * for the log; the answer leads to onLog(), which hands the list its row numbers. show() and
 * hide() both raise ask_, so a late answer to an earlier request is ignored, and wait_ ends the
 * busy sign of the open one.
 */
#include "game/view/league/war/LeagueWarLogFrame.h"

#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "game/data/player/LeagueData.h"
#include "game/view/league/war/LeagueWarLogTile.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/skin/ClassRegistry.h"

LeagueWarLogFrame::LeagueWarLogFrame(std::shared_ptr<rt::DisplayObjectContainer> parent) : parent_(parent) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    if (!skin_) return;
    skin_->setName("logMc");
    list_ = std::make_shared<TouchList>();
    list_->isAuto = false;
    list_->isInertia = true;
    list_->dir = std::string(TouchList::DIR_Y);
    if (auto rows = skin_->getChild<rt::DisplayObjectContainer>("tileMc"))
        list_->setup(rows, TouchList::tileClass<LeagueWarLogTile>());
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &LeagueWarLogFrame::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &LeagueWarLogFrame::onMoveEnd));
}

LeagueWarLogFrame::~LeagueWarLogFrame() {
    // Ends the busy sign here, since a pending callback will find its token expired and do
    // nothing.
    if (wait_) wait_();
    if (touch_) touch_->stop();
}

void LeagueWarLogFrame::show() {
    auto parent = parent_.lock();
    if (!skin_ || !parent) return;
    if (!skin_->parent()) parent->addChild(skin_);
    // The help button stays above the views.
    if (auto helpBtn = parent->getChildByName("helpBtn")) parent->addChild(helpBtn);
    shown_ = true;
    touch_->start();
    if (wait_) wait_();
    wait_ = BusyReply::begin(0);
    LeagueData::getLeaueFightLog([this, alive = lifetimeToken(), ask = ++ask_] {
        // The token comes first because ask_ belongs to this object. After showing, hiding and
        // showing again, the first answer carries 1 while ask_ is 3, so the second request's wait
        // goes on.
        if (alive.expired() || ask != ask_) return;
        if (wait_) wait_();
        wait_ = nullptr;
        if (shown_) onLog();
    });
}

void LeagueWarLogFrame::hide() {
    ++ask_;
    if (wait_) wait_();
    wait_ = nullptr;
    if (!shown_) return;
    shown_ = false;
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    touch_->stop();
}

void LeagueWarLogFrame::onLog() {
    // Empty entries are skipped but the others keep their place: with the second of three empty,
    // the rows are 0 and 2.
    rt::Value rows = rt::Value::array();
    for (size_t i = 0; i < LeagueData::leagueFightLogList.size(); ++i)
        if (LeagueData::leagueFightLogList[i]) rows.push(static_cast<int>(i));
    list_->update(rows);
}

void LeagueWarLogFrame::onMove(const rt::Value&) {
    list_->move(touch_->startY - touch_->stageY);
}

void LeagueWarLogFrame::onMoveEnd(const rt::Value&) {
    list_->moveEnd();
}
