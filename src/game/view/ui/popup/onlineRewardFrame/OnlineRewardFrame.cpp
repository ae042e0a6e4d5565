/*
 * Shows the prizes of the current ladder step, counts down to the claim and requests it. The skin
 * arrives through a callback, so show() can come before there is anything to draw; onSkin() then
 * completes the opening. While the popup is open, the clock event drives onTime() until the
 * countdown reaches zero. Clicks are resolved by name or slot in onClick() and lead to the claim,
 * the closing or a prize's tip.
 */
#include "game/view/ui/popup/onlineRewardFrame/OnlineRewardFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/player/OnlinePrizeData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/OnlinePrizeTable.h"
#include "game/data/vo/PrizeVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "game/view/ui/popup/onlineRewardFrame/OnlinePrizeIcon.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/reward/Reward.h"
#include "game/view/ui/tips/ItemTips.h"
#include "game/view/ui/tips/SmallTips.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

std::string OnlineRewardFrame::skinUrl() {
    return Config::ASSET_UI_URL + "onlineReward.skn";
}

// Returns an empty list when the player's level has no row or the step is outside 1 to 3, so
// callers need only check for emptiness.
std::vector<std::shared_ptr<PrizeVO>> OnlineRewardFrame::prizesOf(int step) {
    const auto row = OnlinePrizeTable::data.find(PlayerData::lv());
    if (row == OnlinePrizeTable::data.end() || !row->second) return {};
    switch (step) {
        case 1:
            return row->second->prize_1;
        case 2:
            return row->second->prize_2;
        case 3:
            return row->second->prize_3;
        default:
            return {};
    }
}

OnlineRewardFrame::OnlineRewardFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : cover_(parent) {
    skinLoad_ = std::make_unique<PopupSkinLoad>(skinUrl(), std::string(SKIN_CLASS),
                                                [this](auto loaded) { onSkin(loaded); });
}

OnlineRewardFrame::~OnlineRewardFrame() {
    // The loader's callback uses this, so the loader goes before anything else.
    skinLoad_.reset();
    listenTime(false);
    EventManager::removeEventListener(TipsManager::TIPS_HIDE,
                                      rt::listener(this, &OnlineRewardFrame::onTipHide));
    EventManager::removeEventListener(SmallTips::SMALL_TIPS_HIDE,
                                      rt::listener(this, &OnlineRewardFrame::onTipHide));
}

// Without a skin the popup stays empty: no backdrop traps the player.
void OnlineRewardFrame::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    skinLoad_.reset();
    if (!loaded) return;
    skin_ = std::move(loaded);
    skin_->setName("onlineRewardMc");
    // Slot names count from 1 and the array from 0: icons_[0] belongs to "prizeMc1", and draw()
    // fills it with the first prize.
    for (int i = 0; i < 3; ++i)
        icons_[i] = std::make_shared<onlineReward::PrizeIcon>(
            skin_->getChild<rt::DisplayObjectContainer>("prizeMc" + std::to_string(i + 1)));
    timeMc_ = skin_->getChildByName("timeMc");
    selected_ = PublicAsset::iconSelected();
    // The marker lies inside the clicked slot and must not become a click target of its own.
    if (auto marker = std::dynamic_pointer_cast<rt::InteractiveObject>(selected_))
        marker->setMouseEnabled(false);
    auto touch = std::make_shared<Touch>(skin_);
    touch->addEventListener(Touch::CLICK, rt::listener(this, &OnlineRewardFrame::onClick));
    cover_.attach(skin_, touch);
    // The popup may have been asked to show while the skin was loading; showing again now draws
    // its content.
    if (cover_.showing()) show();
}

void OnlineRewardFrame::show() {
    if (cover_.show()) draw();
}

void OnlineRewardFrame::hide() {
    // The clock is not followed while hidden; draw() subscribes again at the next opening.
    listenTime(false);
    cover_.hide();
}

void OnlineRewardFrame::align() {
    cover_.align();
}

void OnlineRewardFrame::listenTime(bool on) {
    if (on)
        EventManager::addEventListener(TimeManager::TIME_UPDATE,
                                       rt::listener(this, &OnlineRewardFrame::onTime));
    else
        EventManager::removeEventListener(TimeManager::TIME_UPDATE,
                                          rt::listener(this, &OnlineRewardFrame::onTime));
}

void OnlineRewardFrame::draw() {
    const auto prizes = prizesOf(OnlinePrizeData::currPrizeId);
    // Slots beyond the list get null and hide: with two prizes the third slot disappears.
    for (size_t i = 0; i < icons_.size(); ++i)
        if (icons_[i]) icons_[i]->update(i < prizes.size() ? prizes[i] : nullptr);
    // Subscribe first: onTime() unsubscribes at once if the step can already be claimed, and the
    // reverse order would leave the listener on.
    listenTime(true);
    onTime();
}

// The countdown runs until the step may be claimed; then the button wakes
// and the popup stops listening.
void OnlineRewardFrame::onTime(const rt::Value&) {
    if (!skin_) return;
    const int left = OnlinePrizeData::getCountDown();
    auto getBtn = skin_->getChildByName("getBtn");
    counting_ = left > 0;
    if (counting_) {
        if (timeMc_) {
            // The countdown was taken off the skin if an earlier step became claimable. The
            // timeMc_ member keeps it alive meanwhile, so it can be put back.
            if (!timeMc_->parent()) skin_->addChild(timeMc_);
            if (auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(timeMc_))
                if (auto txt = holder->getChild<rt::TextField>("timeTxt")) {
                    txt->setText(TimeUtils::getTimeFormat(left));
                    UiConfig::setTextFont(*txt);
                }
        }
        // The filter changes only the button's look. Clicks still arrive, which is why claim()
        // checks the countdown itself.
        if (getBtn) getBtn->setFilters({UiConfig::DISABLE_CMF});
        return;
    }
    listenTime(false);
    if (getBtn) getBtn->setFilters({});
    if (timeMc_ && timeMc_->parent()) timeMc_->parent()->removeChild(timeMc_.get());
}

void OnlineRewardFrame::onClick(const rt::Value& target) {
    // Walks from the clicked object up to the skin, so a click on a part inside a button counts as
    // the button. A slot without a prize is passed over and gives no tip.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "getBtn") return claim();
        if (name == "closeBtn") return PopupLayer::hide(FrameClass::of<OnlineRewardFrame>());
        for (const auto& icon : icons_)
            if (icon && icon->skin.get() == at && icon->vo) return showTip(*icon);
    }
}

void OnlineRewardFrame::claim() {
    if (OnlinePrizeData::getCountDown() > 0) {
        Message::show(LanguageConfig::getMsg(MSG_NOT_YET));
        return;
    }
    // The popup hides before the request, so the claim button cannot be pressed again while the
    // reply is pending.
    PopupLayer::hide(FrameClass::of<OnlineRewardFrame>());
    auto finish = BusyReply::begin(0);
    // The callback does not capture this, so it works even if the popup is gone by then. A false
    // finish() means the wait is no longer open, and the reply is dropped. The step comes from the
    // reply, not from currPrizeId, which may have moved on: a reply of [2] flies up the second
    // step's prizes.
    OnlinePrizeData::getPrize([finish](const rt::Value& reply) {
        if (!finish()) return;
        const auto prizes = prizesOf(reply[0].toInt());
        if (!prizes.empty()) Reward::rewardEffect(prizes);
    });
}

void OnlineRewardFrame::showTip(const onlineReward::PrizeIcon& icon) {
    if (selected_) {
        // One marker serves all the slots and moves to the one whose tip is shown.
        icon.skin->addChild(selected_);
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->play();
    }
    const rt::Point at = icon.skin->localToGlobal({0, 0});
    // Turns global coordinates into those of the scaled layer: a global x of 300 at scale 1.5
    // becomes 200. A missing layer or a zero scale counts as 1, which avoids dividing by zero; the
    // horizontal scale serves both axes.
    const double scale =
        ViewManager::ALL_LAYER && ViewManager::ALL_LAYER->scaleX() ? ViewManager::ALL_LAYER->scaleX() : 1;
    const int x = static_cast<int>(at.x / scale), y = static_cast<int>(at.y / scale);
    // A prize with a table record gets the full item tip, any other a small tip with its
    // description. Each kind announces its hiding by its own event, so only the matching one is
    // subscribed.
    if (icon.vo->tableVO) {
        EventManager::addEventListener(TipsManager::TIPS_HIDE,
                                       rt::listener(this, &OnlineRewardFrame::onTipHide));
        ItemTips::getInstance()->show(icon.vo, x, y, ItemTips::OTHER, true);
        return;
    }
    EventManager::addEventListener(SmallTips::SMALL_TIPS_HIDE,
                                   rt::listener(this, &OnlineRewardFrame::onTipHide));
    SmallTips::show(StringUtil::compose(StringUtil::Markup{"<FONT SIZE=\"18\" COLOR=\"#ffc600\">"},
                                        icon.vo->desc, StringUtil::Markup{"</FONT>"}),
                    x, y);
}

void OnlineRewardFrame::onTipHide(const rt::Value&) {
    // Either kind of tip ends here, so both subscriptions are dropped without asking which one was
    // open. The marker is then stopped and taken off its slot, while selected_ keeps it for the
    // next tip.
    EventManager::removeEventListener(TipsManager::TIPS_HIDE,
                                      rt::listener(this, &OnlineRewardFrame::onTipHide));
    EventManager::removeEventListener(SmallTips::SMALL_TIPS_HIDE,
                                      rt::listener(this, &OnlineRewardFrame::onTipHide));
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->stop();
    if (selected_ && selected_->parent()) selected_->parent()->removeChild(selected_.get());
}
