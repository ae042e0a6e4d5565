/*
 * Shows the gift popup for one friend and carries a gift from the tap to its result. show() stores
 * the entry, and draw() fills the slot, the money, the name and the intimacy from it; money and
 * item events redraw them while the popup is up. give() begins a busy wait and asks ItemData to
 * use the gift. The wait then ends with a bag change through onGiven(), with a refusal in the
 * reply, or by timing out; the first two meet in endGift().
 */
#include "game/view/ui/active/social/GiftFrame.h"

#include <utility>

#include "engine/event/EventManager.h"
#include "engine/system/QvConfig.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/social/FriendIntimacy.h"
#include "game/view/ui/active/social/Gift.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

GiftFrame::GiftFrame(std::shared_ptr<rt::DisplayObjectContainer> parent,
                     std::shared_ptr<rt::DisplayObject> backdrop)
    : parent_(parent), backdrop_(std::move(backdrop)) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN);
    if (!skin_) return;
    skin_->setName("giftsMc");
    // Slots count from 1 to match the skin's names, "iconMc1" and on, so index 0 is left out.
    for (int i = 1; i <= SLOTS; ++i)
        slots_[static_cast<size_t>(i)] = std::make_shared<Gift>(
            skin_->getChild<rt::DisplayObjectContainer>("iconMc" + std::to_string(i)), i);
    for (std::string_view name : {"giveBtn", "closeBtn"})
        if (auto btn = skin_->getChild<rt::DisplayObjectContainer>(name)) btn->setMouseChildren(false);
    // The texts take no taps, so they can't cover what lies beneath them.
    for (std::string_view name : {"nameTxt", "rmbTxt", "goldTxt"})
        if (auto txt = skin_->getChild<rt::TextField>(name)) txt->setMouseEnabled(false);
    if (auto intimate = skin_->getChild<rt::DisplayObjectContainer>("intimateMc")) {
        intimate->setMouseChildren(false);
        bar_.setup(intimate->getChildByName("bar"));
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &GiftFrame::onClick));
}

GiftFrame::~GiftFrame() {
    if (touch_) touch_->stop();
    listen(false);
    // This listener belongs to give() and has its own flag. listen(false) doesn't remove it, and
    // it may still be on after hide().
    if (waitingItems_)
        EventManager::removeEventListener(ItemData::UPDATE, rt::listener(this, &GiftFrame::onGiven));
}

bool GiftFrame::isShow() const {
    return skin_ && skin_->parent();
}

void GiftFrame::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    EventManager::listen(PlayerData::RMB_UPDATE, rt::listener(this, &GiftFrame::onMoney), on);
    EventManager::listen(PlayerData::GOLD_UPDATE, rt::listener(this, &GiftFrame::onMoney), on);
    EventManager::listen(ItemData::UPDATE, rt::listener(this, &GiftFrame::onItems), on);
}

void GiftFrame::show(const std::shared_ptr<FriendRoleVO>& entry) {
    auto parent = parent_.lock();
    // An entry without a baseRole is refused here; draw() and give() rely on that and read it
    // untested.
    if (!skin_ || !parent || !entry || !entry->baseRole) return;
    listen(true);
    if (backdrop_) parent->addChild(backdrop_);
    parent->addChild(skin_);
    touch_->start();
    entry_ = entry;
    align();
    draw();
}

// entry_ and a wait under way are kept, so a gift sent just before closing still reports its
// result.
void GiftFrame::hide() {
    listen(false);
    if (backdrop_ && backdrop_->parent()) backdrop_->parent()->removeChild(backdrop_.get());
    if (skin_ && skin_->parent()) skin_->parent()->removeChild(skin_.get());
    if (touch_) touch_->stop();
}

void GiftFrame::align() {
    if (!skin_) return;
    skin_->setX(StageManager::width >> 1);
    skin_->setY(StageManager::height >> 1);
}

void GiftFrame::setText(std::string_view name, const std::string& text) {
    auto field = skin_->getChild<rt::TextField>(name);
    if (!field) return;
    field->setText(text);
    UiConfig::setTextFont(*field);
}

void GiftFrame::draw() {
    if (!entry_) return;
    if (const auto& gift = slots_[1]) gift->update(GIFT_ID);
    drawMoney();
    setText("nameTxt", entry_->baseRole->name);
    if (auto intimate = skin_->getChild<rt::DisplayObjectContainer>("intimateMc"))
        FriendIntimacy::draw(*intimate, bar_, *entry_);
}

void GiftFrame::drawMoney() {
    setText("rmbTxt", std::to_string(PlayerData::rmb()));
    setText("goldTxt", std::to_string(PlayerData::gold()));
}

void GiftFrame::onMoney(const rt::Value&) {
    drawMoney();
}

// A bag change can alter the number held, so the slot is redrawn, and the intimacy with it.
void GiftFrame::onItems(const rt::Value&) {
    draw();
}

void GiftFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    if (object->name() == "giveBtn") give();
    if (object->name() == "closeBtn") hide();
}

// The bag's use reply is read only for a refusal: a gift that went through
// shows as the bag's change, which may come before or after the reply.
void GiftFrame::give() {
    if (!entry_) return;
    // Checked before the wait begins, so that an empty stock gets its message at once and nothing
    // is sent.
    if (ItemData::getItemNum(GIFT_ID) <= 0) {
        Message::show(LanguageConfig::getMsg(MSG_NOT_ENOUGH));
        return;
    }
    // The busy backdrop keeps a second tap off until this wait ends; one
    // that timed out hands over to the new one.
    endWait_ = BusyReply::begin(0);
    // After a time-out the flag is still set, since only endGift() clears it; a new try then
    // reuses the listener instead of adding another.
    if (!waitingItems_) {
        waitingItems_ = true;
        EventManager::addEventListener(ItemData::UPDATE, rt::listener(this, &GiftFrame::onGiven));
    }
    // The reply may come after the popup is destroyed, so the callback holds it weakly and does
    // nothing once it is gone.
    std::weak_ptr<GiftFrame> self = std::static_pointer_cast<GiftFrame>(shared_from_this());
    ItemData::useItem(GIFT_ID, rt::Value(entry_->baseRole->uid), [self](const rt::Value& reply) {
        auto frame = self.lock();
        // A reply that starts with 0 is a success and is left to onGiven(). One such as [3, 0,
        // "Full"] ends the gift with "Full", and one without a string in third place shows the
        // general refusal text.
        if (!frame || (reply.isArray() && reply[0].isNumber() && reply[0].toInt() == 0)) return;
        const std::string text = reply[2].isString() ? reply[2].toString() : std::string();
        frame->endGift(false,
                       text.empty() ? LanguageConfig::getMsg(MSG_REFUSED) : StringUtil::escapeHtml(text));
    });
}

void GiftFrame::onGiven(const rt::Value&) {
    endGift(true, {});
}

void GiftFrame::endGift(bool sent, const std::string& refusal) {
    // The listener comes off first, so that a later bag change isn't taken for the result of this
    // gift.
    if (waitingItems_) {
        waitingItems_ = false;
        EventManager::removeEventListener(ItemData::UPDATE, rt::listener(this, &GiftFrame::onGiven));
    }
    // The function is taken out before it is called, so a second ending of the same gift finds
    // null and returns without another message.
    const auto end = std::exchange(endWait_, nullptr);
    // Past the time-out the player has been told already.
    if (!end || !end()) return;
    if (!sent) {
        Message::show(refusal);
        return;
    }
    Message::show(LanguageConfig::getMsg(MSG_SENT));
    // Only a gift that went through within the wait is counted, as one item, and only when
    // statistics are set up.
    if (auto* statistics = QvConfig::dataStatistics.get())
        statistics->useItem(LanguageConfig::getMsg(MSG_USE_REASON), GIFT_ID, 1);
}
