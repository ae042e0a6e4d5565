/*
 * Runs the lottery window: redraws on each TicketData::UPDATE_DATA while open and routes the taps.
 * build() creates the inner TicketFrame and the Touch that opened() and closed() start and stop,
 * so it has to run before them. update() turns the weekday into a lottery kind, sets the tabs by
 * it and hands it to the TicketFrame. onClick() answers the window's own buttons and offers other
 * names to TicketFrame::onTap().
 */
#include "game/view/ticket/TicketMainFrame.h"

#include <utility>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/ticket/TicketData.h"
#include "game/manager/store/DataManager.h"
#include "game/view/ticket/TicketFrame.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/rewardFrame/RewardFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"
#include "game/view/ui/popup/npc/WRQiuziFrame.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

namespace {

constexpr int SUNDAY = 7;

}  // namespace

void TicketMainFrame::open() {
    EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<TicketMainFrame>());
}

TicketMainFrame::TicketMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveSkinFrame(parent, WRQiuziFrame::URL(), SKIN_CLASS) {
    load();
}

TicketMainFrame::~TicketMainFrame() {
    // Removed here as well as in closed(), so a window destroyed while still open is not called by
    // a later event.
    EventManager::removeEventListener(TicketData::UPDATE_DATA, rt::listener(this, &TicketMainFrame::update));
    // touch_ is created in build(), so a window destroyed before that has none to stop.
    if (touch_) touch_->stop();
}

void TicketMainFrame::build() {
    skin_->setName("ticketMc");
    auto win = skin_->getChild<rt::DisplayObjectContainer>("qiuziwin");
    // The tabs answer taps as a whole; their labels never do.
    for (const char* name : {"tab1", "tab2"})
        if (auto t = win ? win->getChild<rt::DisplayObjectContainer>(name) : nullptr)
            t->setMouseChildren(false);
    ticketframe_ = std::make_shared<TicketFrame>(win);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &TicketMainFrame::onClick));
}

void TicketMainFrame::opened(rt::DisplayObjectContainer& host) {
    EventManager::addEventListener(TicketData::UPDATE_DATA, rt::listener(this, &TicketMainFrame::update));
    host.addChild(skin_);
    touch_->start();
    // The event only reports later changes, so the state already held is drawn now.
    update();
    // One help per device, whoever plays on it.
    if (DataManager::readSharedObj(TicketData::TICKET_OPEN_KEY, true).isNullish()) {
        DataManager::writeSharedObj(TicketData::TICKET_OPEN_KEY, true, true);
        showHelp();
    }
}

void TicketMainFrame::closed() {
    EventManager::removeEventListener(TicketData::UPDATE_DATA, rt::listener(this, &TicketMainFrame::update));
    ticketframe_->hide();
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    touch_->stop();
}

void TicketMainFrame::tab(std::string_view name, bool current) {
    auto win = skin_->getChild<rt::DisplayObjectContainer>("qiuziwin");
    auto clip = win ? win->getChild<rt::MovieClip>(name) : nullptr;
    if (!clip) return;
    clip->gotoAndStop(current ? 2 : 1);
    clip->setFilters(current ? std::vector<rt::BitmapFilter>{}
                             : std::vector<rt::BitmapFilter>{UiConfig::DISABLE_CMF});
}

void TicketMainFrame::update(const rt::Value&) {
    if (!skin_ || !ticketframe_) return;
    // 7 gives kind 2, so tab2 goes to frame 2 in colour and tab1 to frame 1 in grey; any other
    // value gives kind 1 and the reverse.
    iType_ = TicketData::openArrData[0].toInt() == SUNDAY ? 2 : 1;
    tab("tab1", iType_ == 1);
    tab("tab2", iType_ == 2);
    ticketframe_->iType = iType_;
    ticketframe_->show();
}

void TicketMainFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    // A tap may land on a part deep inside a button, so the walk climbs from the tapped object
    // towards the skin until a name is handled. The skin itself is not tested, and a null target
    // ends the walk at once.
    for (auto* at = object.get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "closeBtn") {
            EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
            TicketData::removeTicketTime24();
            return;
        }
        if (name == "helpBtn") {
            showHelp();
            if (auto btn = skin_->getChild<rt::MovieClip>("helpBtn")) btn->gotoAndPlay(1);
            return;
        }
        if (name == "tab1") {
            if (iType_ == 2) Message::show(LanguageConfig::getMsg(DAY_ONLY_MSG));
            return;
        }
        if (name == "tab2") {
            if (iType_ == 1) Message::show(LanguageConfig::getMsg(SUNDAY_ONLY_MSG));
            return;
        }
        if (name == "gotoBtn") return gotoActivity();
        // This is the object's own origin in stage coordinates, not the finger's position.
        const rt::Point stage = at->localToGlobal({0, 0});
        if (ticketframe_->onTap(name, stage.x, stage.y)) return;
    }
}

void TicketMainFrame::showHelp() {
    if (auto help = std::dynamic_pointer_cast<UiHelpFrame>(PopupLayer::show(FrameClass::of<UiHelpFrame>())))
        help->update(HELP);
}

// The points are earned on the reward hub's activity tab.
void TicketMainFrame::gotoActivity() {
    EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
    EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<RewardFrame>());
    // The hub is looked up right after OPEN; if the layer's child is not a RewardFrame by then,
    // the cast gives null and no tab is set.
    if (auto hub = std::dynamic_pointer_cast<RewardFrame>(ActiveLayer::childFrame)) {
        hub->isSetPrevTag = true;
        hub->setPrevTag();
    }
}
