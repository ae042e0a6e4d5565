/*
 * Shows a garden's money tree and handles watering and picking it. update() selects the friend's
 * tree or the player's own, stores its uid and sets the bubble's action; clickBtn() then acts on
 * that stored state. Both actions switch the bubble button off, send a request and play an
 * animation from the reply, with onFrame() waiting for the clip's last frame. Replies hold the
 * frame weakly, so a late one cannot keep it alive.
 */
#include "game/view/ui/active/herbalGarden/CashCowFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/progressBar/BaseProgressBar.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/HerbalGardenData.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/HerbalGardenTable.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/herbalGarden/GardenFrame.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

// The table row for the garden building's present level. It can be null, and both callers allow
// for that.
std::shared_ptr<HerbalGardenTableVO> ownRow() {
    return HerbalGardenTable::getVO(MyRegData::getBuildingLv(HerbalGardenData::GARDEN_BUILDING));
}

}  // namespace

CashCowFrame::CashCowFrame(std::shared_ptr<rt::DisplayObjectContainer> parent) : parent_(std::move(parent)) {
    if (!parent_) return;
    bubble_ = parent_->getChild<rt::DisplayObjectContainer>("floatMc1");
    tree_ = parent_->getChild<rt::MovieClip>("cashCowMc");
    irrigate_ = parent_->getChild<rt::DisplayObjectContainer>("irrigateBar");
    if (tree_) {
        tree_->setMouseEnabled(false);
        tree_->gotoAndStop(1);
        if (auto mc = tree_->getChild<rt::MovieClip>("mc")) mc->stop();
    }
    if (irrigate_) {
        irrigate_->setMouseChildren(false);
        bar_ = std::make_unique<BaseProgressBar>();
        bar_->setup(irrigate_->getChild<rt::DisplayObject>("bar"), 300);
    }
    clear();
}

CashCowFrame::~CashCowFrame() {
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &CashCowFrame::onFrame));
}

// The order of the tests decides: no action once treeNum equals the row's tree_time, then PICK
// when enough help has come, then WATER if isTreeHelp allows it. With 10 of 10 helps the tree
// offers PICK even if isTreeHelp is set.
int CashCowFrame::ownAction() {
    const auto row = ownRow();
    if (row && HerbalGardenData::treeNum == row->tree_time) return NONE;
    if (HerbalGardenData::treeHelp >= HerbalGardenData::maxTreeHelpNum) return PICK;
    return HerbalGardenData::isTreeHelp ? WATER : NONE;
}

void CashCowFrame::tappable(bool on) {
    if (auto button = bubble_ ? bubble_->getChild<rt::InteractiveObject>("mc1") : nullptr)
        button->setMouseEnabled(on);
}

void CashCowFrame::update(std::shared_ptr<FriendHerbalGardenVO> vo) {
    // water() and pick() leave the button off; this is where it comes back on.
    tappable(true);
    int have = 0, need = 0;
    if (vo) {
        uid_ = vo->uid;
        have = vo->currentTreeHelpNum;
        need = vo->maxTreeHelpNum;
        setAction(vo->isTreeHelp ? WATER : NONE);
    } else {
        uid_ = PlayerData::uid();
        have = HerbalGardenData::treeHelp;
        need = HerbalGardenData::maxTreeHelpNum;
        setAction(ownAction());
    }
    // A tree that needs no watering stands full.
    if (bar_) bar_->setProgress(need > 0 ? std::min(1.0, static_cast<double>(have) / need) : 1);
    if (auto txt = irrigate_ ? irrigate_->getChild<rt::TextField>("txt") : nullptr) {
        txt->setText(std::to_string(have) + "/" + std::to_string(need));
        UiConfig::setTextFont(*txt);
    }
}

void CashCowFrame::setAction(int action) {
    action_ = action;
    if (!bubble_) return;
    if (action == NONE) return clear();
    // The action value doubles as the frame number of stateMc1, so WATER and PICK must stay 1 and
    // 2.
    if (auto mc = bubble_->getChild<rt::DisplayObjectContainer>("mc1"))
        if (auto state = mc->getChild<rt::MovieClip>("stateMc1")) state->gotoAndStop(action);
    parent_->addChild(bubble_);
    bubble_->setVisible(true);
}

void CashCowFrame::clear() {
    action_ = NONE;
    if (bubble_) bubble_->setVisible(false);
}

void CashCowFrame::clickBtn() {
    if (action_ == WATER) return water();
    if (action_ == PICK) return pick();
}

void CashCowFrame::water() {
    tappable(false);
    // Copied now because update() may switch to another garden before the reply arrives; the
    // answer still belongs to the tree that was watered.
    const int uid = uid_;
    const bool own = uid == PlayerData::uid();
    // shared_from_this() needs this object to be owned by a shared_ptr already; otherwise it
    // throws.
    std::weak_ptr<CashCowFrame> weak = std::static_pointer_cast<CashCowFrame>(shared_from_this());
    auto done = BusyReply::begin(0);
    HerbalGardenData::helpTree(uid, [weak, uid, own, done](const rt::Value& reply) {
        if (!done()) return;
        // An empty reply becomes -1, which matches none of the known codes and ends silently
        // below.
        const int code = reply.size() > 0 ? reply[0].toInt() : -1;
        if (code == 1) return Message::show(LanguageConfig::getMsg(LIMIT_MSG));
        if (code == 2) return Message::show(LanguageConfig::getMsg(ALREADY_MSG));
        if (code != 0) return;
        Message::show(LanguageConfig::getMsg(WATERED_MSG));
        // Only a friend's tree needs its garden fetched again and earns intimacy; a reply without
        // a second value shows +0.
        if (!own) {
            GardenFrame::refetchFriend(uid);
            Message::show(StringUtil::compose(LanguageConfig::markup(INTIMACY_MSG), "+",
                                              reply.size() > 1 ? reply[1].toInt() : 0));
        }
        if (auto me = weak.lock()) me->play(1, false);
    });
}

// The ingots rise before the answer; the shake plays on any reply.
void CashCowFrame::pick() {
    const auto row = ownRow();
    // Without a table row nothing is added, but the pick request still goes out.
    PlayerData::setRmb(PlayerData::rmb() + (row ? row->money_tree : 0));
    tappable(false);
    std::weak_ptr<CashCowFrame> weak = std::static_pointer_cast<CashCowFrame>(shared_from_this());
    auto done = BusyReply::begin(0);
    HerbalGardenData::pickTree([weak, done] {
        if (!done()) return;
        if (auto me = weak.lock()) me->play(2, true);
    });
}

// Shows the given tree frame and plays its inner clip from the start. If called again before the
// end, the latest thenRoll applies, and watching_ keeps the frame listener from being added twice.
void CashCowFrame::play(int treeFrame, bool thenRoll) {
    if (!tree_) return;
    tree_->gotoAndStop(treeFrame);
    if (auto mc = tree_->getChild<rt::MovieClip>("mc")) mc->gotoAndPlay(1);
    rollAtEnd_ = thenRoll;
    if (!watching_)
        EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &CashCowFrame::onFrame));
    watching_ = true;
}

void CashCowFrame::onFrame(const rt::Value&) {
    auto mc = tree_ ? tree_->getChild<rt::MovieClip>("mc") : nullptr;
    // A tree frame without an mc clip counts as finished, so the listener is removed and a pending
    // RMB_ROLL is still sent.
    if (mc && mc->currentFrame() < mc->totalFrames()) return;
    if (mc) mc->stop();
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &CashCowFrame::onFrame));
    watching_ = false;
    if (rollAtEnd_) EventManager::dispatchEvent(RMB_ROLL, true);
    rollAtEnd_ = false;
}
