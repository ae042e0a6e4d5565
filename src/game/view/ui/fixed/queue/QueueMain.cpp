/*
 * Owns the tab that brings in the queue panel or, during a guild fight, the war panel. The
 * constructor starts loading the movie, onLoaded goes on to build, and until build has chosen
 * current_ the touch and switch handlers return early. choosePanel sets current_ and currentHelp_
 * together from MapData::state, and the door and drags on the tab act on the chosen panel. The
 * panels' show and hide events switch the tab off and on, while isHide_ remembers whether setHide
 * has hidden it.
 */
#include "game/view/ui/fixed/queue/QueueMain.h"

#include "engine/event/EventManager.h"
#include "engine/manager/UiLoader.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/Config.h"
#include "game/data/map/MapData.h"
#include "game/data/map/MapRoleData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/manager/store/DataManager.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/fixed/queue/LeagueWarQueueFrame.h"
#include "game/view/ui/fixed/queue/QueueFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"
#include "game/view/ui/popup/promote/PromotehelpFrame.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/display/MovieClip.h"
#include "runtime/io/Log.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

std::shared_ptr<rt::DisplayObjectContainer> make(std::string_view cls, std::string_view name = {}) {
    // A class missing from the movie is replaced by an empty sprite, so callers get an object
    // without size instead of null.
    auto made = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(cls);
    if (!made) {
        rt::log("ui", "the queue movie has no class " + std::string(cls));
        made = std::make_shared<rt::Sprite>();
    }
    if (!name.empty()) made->setName(std::string(name));
    made->setMouseChildren(false);
    return made;
}

constexpr double HELP_GAP = 8;

// True just for a stored boolean false, which clickHelp writes on the first tap; a key that was
// not stored, or holds another type, still counts as untapped.
bool holdsFalse(std::string_view key) {
    const rt::Value v = DataManager::readSharedObj(key);
    return v.isBool() && !v.toBool();
}

}  // namespace

std::string QueueMain::skinUrl() {
    return Config::ASSET_UI_URL + "queue.skn";
}

QueueMain::QueueMain(rt::DisplayObjectContainer& parent) : parent_(&parent) {
    tab_ = std::make_shared<rt::Sprite>();
    tab_->setName("queueTab");
    tab_->setMouseEnabled(false);
    SmallLoading::show(0);
    waiting_ = true;
    // Listening starts before the load is asked for, so an answer given at once is not missed.
    EventManager::addEventListener(UiLoader::eventOf(skinUrl()), rt::listener(this, &QueueMain::onLoaded));
    UiLoader::load(skinUrl());
}

QueueMain::~QueueMain() {
    // onLoaded clears waiting_, so the loading indicator shown by the constructor is hidden once,
    // either there or here.
    if (waiting_) {
        SmallLoading::hide();
        EventManager::removeEventListener(UiLoader::eventOf(skinUrl()),
                                          rt::listener(this, &QueueMain::onLoaded));
    }
    EventManager::removeEventListener(MapData::ENTER_LEAGUE_WAR, rt::listener(this, &QueueMain::onSwitch));
    EventManager::removeEventListener(MapRoleData::MY_TP, rt::listener(this, &QueueMain::onSwitch));
    EventManager::removeEventListener(FunOpenData::HIDE_OPEN, rt::listener(this, &QueueMain::onFunOpen));
    if (touch_) touch_->stop();
}

void QueueMain::onLoaded(const rt::Value& ok) {
    waiting_ = false;
    SmallLoading::hide();
    EventManager::removeEventListener(UiLoader::eventOf(skinUrl()), rt::listener(this, &QueueMain::onLoaded));
    if (!ok.toBool()) {
        rt::log("ui", "the queue movie did not load; the queue tab stays off the screen");
        return;
    }
    build();
}

void QueueMain::build() {
    door_ = make("asset.ui.fixed.QueueDoorMc", DOOR);
    queueFrame_ = std::make_shared<QueueFrame>();
    queueFrame_->setup(make("asset.ui.fixed.QueueMc"), *parent_);
    warFrame_ = std::make_shared<LeagueWarQueueFrame>();
    warFrame_->setup(make("asset.ui.fixed.LeagueFightMc"), *parent_);
    // The panels' skins pass taps to their rows.
    for (auto* panel :
         {static_cast<QueueSlidePanel*>(queueFrame_.get()), static_cast<QueueSlidePanel*>(warFrame_.get())}) {
        panel->skin()->setMouseChildren(true);
        panel->addEventListener(panel->showEvent(), rt::listener(this, &QueueMain::onPanelShow));
        panel->addEventListener(panel->hideEvent(), rt::listener(this, &QueueMain::onPanelHide));
    }
    helpBtn_ = make("asset.ui.fixed.QueueHelpBtn", HELP_BTN);
    warHelpBtn_ = make("asset.ui.fixed.LeagueFightMc.HelpBtn", WAR_HELP_BTN);
    selectMc_ = rt::ClassRegistry::instance().create<rt::MovieClip>("asset.ui.fixed.QueueSelectMc");
    if (selectMc_) {
        selectMc_->stop();
        selectMc_->setMouseEnabled(false);
        selectMc_->setMouseChildren(false);
    }

    parent_->addChild(tab_);
    touch_ = std::make_shared<Touch>(tab_);
    touch_->moveStart = static_cast<int32_t>(door_->width());
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &QueueMain::onClick));
    touch_->addEventListener(Touch::MOVE_BEGIN, rt::listener(this, &QueueMain::onMoveBegin));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &QueueMain::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &QueueMain::onMoveEnd));
    touch_->start();

    // The door stands centred on the tab's origin, the help button under it.
    door_->setY(-door_->height() / 2);
    // With a door 100 high, the door's y is -50 and the y of both buttons is 58.
    for (const auto& btn : {helpBtn_, warHelpBtn_}) btn->setY(door_->height() / 2 + HELP_GAP);
    choosePanel();
    tab_->addChild(door_);
    tab_->addChild(currentHelp_);
    const bool war = currentHelp_ == warHelpBtn_;
    // The marker hangs on the help button chosen above, unless that button's key already holds
    // false.
    if (selectMc_ && !holdsFalse(war ? WAR_HELP_KEY : HELP_KEY)) {
        currentHelp_->addChild(selectMc_);
        selectMc_->play();
    }
    align();
    EventManager::addEventListener(MapData::ENTER_LEAGUE_WAR, rt::listener(this, &QueueMain::onSwitch));
    EventManager::addEventListener(MapRoleData::MY_TP, rt::listener(this, &QueueMain::onSwitch));
    showHelpBtn();
    // setHide may have been called while the movie was loading; the state it left is applied here.
    tab_->setVisible(!isHide_);
}

void QueueMain::choosePanel() {
    if (MapData::state == MapData::GANG_FIGHT) {
        current_ = warFrame_.get();
        currentHelp_ = warHelpBtn_;
    } else {
        current_ = queueFrame_.get();
        currentHelp_ = helpBtn_;
    }
}

// An opening announced only by a guide step is seen at the next switch.
void QueueMain::showHelpBtn() {
    if (FunOpenData::isOpen(HELP_FUN_ID)) {
        currentHelp_->setVisible(true);
        return;
    }
    currentHelp_->setVisible(false);
    EventManager::addEventListener(FunOpenData::HIDE_OPEN, rt::listener(this, &QueueMain::onFunOpen));
}

void QueueMain::onFunOpen(const rt::Value& id) {
    // The event may carry another function's id; the listener stays until the help's own id
    // arrives and is then removed.
    if (id.toInt() != HELP_FUN_ID) return;
    if (currentHelp_) currentHelp_->setVisible(true);
    EventManager::removeEventListener(FunOpenData::HIDE_OPEN, rt::listener(this, &QueueMain::onFunOpen));
}

void QueueMain::onSwitch(const rt::Value&) {
    if (!current_) return;
    // The old panel and its help button have to go before choosePanel overwrites the two members
    // that point to them.
    current_->hide();
    removeSp(currentHelp_);
    const bool war = MapData::state == MapData::GANG_FIGHT;
    choosePanel();
    // The war panel comes in by itself; the ordinary one waits for the tab.
    if (war) current_->allShow(true);
    tab_->addChild(currentHelp_);
    showHelpBtn();
    // onPanelHide shows the tab without looking at isHide_, so the hidden state is put back here.
    if (isHide_) tab_->setVisible(false);
}

void QueueMain::setHide(bool b) {
    // Only the ordinary panel is sent out; the war panel stays. hide comes before setVisible
    // because the panel's hide event may show the tab.
    if (current_ && current_ == queueFrame_.get()) current_->hide();
    tab_->setVisible(!b);
    isHide_ = b;
}

void QueueMain::align() {
    // Half the stage height in whole pixels, so 641 gives 320; the door is centred on that line.
    tab_->setY(StageManager::height >> 1);
}

void QueueMain::removeSp(const std::shared_ptr<rt::DisplayObject>& sp) {
    if (sp && sp->parent()) sp->parent()->removeChild(sp.get());
}

void QueueMain::onPanelShow(const rt::Value&) {
    tab_->setVisible(false);
}

void QueueMain::onPanelHide(const rt::Value&) {
    tab_->setVisible(true);
}

void QueueMain::clickHelp(std::string_view key) {
    // Later taps stop here, so the store is written once for a key.
    if (holdsFalse(key)) return;
    DataManager::writeSharedObj(key, false);
    if (selectMc_) {
        selectMc_->stop();
        removeSp(selectMc_);
    }
}

void QueueMain::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    // Climbs to the tab's direct child, whose name tells the door from the two help buttons.
    const rt::DisplayObject* at = object.get();
    while (at && at->parent() && at->parent() != tab_.get()) at = at->parent();
    if (!at || !current_) return;
    const std::string& name = at->name();
    if (name == HELP_BTN) {
        PopupLayer::show(FrameClass::of<PromotehelpFrame>());
        clickHelp(HELP_KEY);
    } else if (name == WAR_HELP_BTN) {
        // The help content is chosen after the popup is up; if show gives back something else, the
        // cast is null and the update is skipped.
        if (auto help =
                std::dynamic_pointer_cast<UiHelpFrame>(PopupLayer::show(FrameClass::of<UiHelpFrame>())))
            help->update(WAR_HELP_ID);
        clickHelp(WAR_HELP_KEY);
    } else if (name == DOOR) {
        current_->allShow(true);
        tab_->setVisible(false);
    }
}

void QueueMain::onMoveBegin(const rt::Value&) {
    if (!current_) return;
    tab_->setVisible(false);
    current_->show();
}

void QueueMain::onMove(const rt::Value&) {
    if (!current_) return;
    // Kept for onMoveEnd, which decides by the last distance moved.
    nowX_ = touch_->stageX - touch_->startX;
    current_->setX(nowX_);
}

void QueueMain::onMoveEnd(const rt::Value&) {
    if (!current_) return;
    // The drag has to pass DRAG_IN; a distance equal to it sends the panel out again.
    if (nowX_ > DRAG_IN) {
        current_->allShow();
    } else {
        current_->hide();
    }
}
