/*
 * Offers one gift item for sale, up to PRIZE_TOTAL_NUM times, and shows how many are left and what
 * the next one costs. The constructor starts loading the skin; onSkin() wires it up and hands it
 * to cover_, which does the showing, hiding and aligning. draw() derives the whole picture from
 * taken(), the price and the player's balance, and buy() tests the same values again before it
 * sends the request. After a purchase onBought() simply draws anew.
 */
#include "game/view/ui/popup/year/YearFrame.h"

#include <cmath>
#include <optional>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/player/OnlinePrizeData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/tableVO/ItemTableVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "game/view/ui/base/BaseIcon.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/ItemTips.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

std::shared_ptr<rt::TextField> text(const std::shared_ptr<rt::DisplayObjectContainer>& in, const char* name) {
    auto field = in ? in->getChild<rt::TextField>(name) : nullptr;
    // Keeps the label from becoming the target of a tap meant for the button or gift around it.
    if (field) field->setMouseEnabled(false);
    return field;
}

void write(const std::shared_ptr<rt::TextField>& field, const std::string& value) {
    if (!field) return;
    field->setText(value);
    UiConfig::setTextFont(*field);
}

}  // namespace

std::string YearFrame::skinUrl() {
    return Config::ASSET_UI_URL + "year.skn";
}

bool YearFrame::inSeason() {
    const rt::Value& period = OnlinePrizeData::overYearPrizeTimeData;
    // A period that is missing, too short or not numeric counts as out of season.
    if (!period.isArray() || period.size() < 2 || !period[0].isNumber() || !period[1].isNumber())
        return false;
    // The clock is cut to whole seconds and both ends belong to the season: with an end of 200, a
    // time of 200900 ms becomes 200 and still counts.
    const double now = std::floor(TimeUtils::getTime() / 1000);
    return now >= period[0].toNumber() && now <= period[1].toNumber();
}

int YearFrame::taken() {
    const rt::Value& state = OnlinePrizeData::overYearPrizeData;
    // Data that is missing or malformed counts as nothing taken. The clamp below keeps the number
    // left, PRIZE_TOTAL_NUM - t, from going negative.
    const int t = state.isArray() && state.size() > 0 && state[0].isNumber() ? state[0].toInt() : 0;
    return t < 0 ? 0 : t > PRIZE_TOTAL_NUM ? PRIZE_TOTAL_NUM : t;
}

YearFrame::YearFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : cover_(parent) {
    skinLoad_ = std::make_unique<PopupSkinLoad>(skinUrl(), std::string(SKIN_CLASS),
                                                [this](auto loaded) { onSkin(loaded); });
}

YearFrame::~YearFrame() {
    // The loader's callback holds a raw this, so the loader goes first, while the other members
    // still exist.
    skinLoad_.reset();
}

// Without a skin the popup stays empty: no backdrop traps the player.
void YearFrame::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    skinLoad_.reset();
    if (!loaded) return;
    skin_ = std::move(loaded);
    skin_->setName("yearMc");
    if (auto gift = skin_->getChild<rt::DisplayObjectContainer>("prizeMc1")) {
        // Makes the gift one tap target, whichever part of it is touched.
        gift->setMouseChildren(false);
        auto cell = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(PublicAsset::icon());
        if (auto holder = gift->getChild<rt::DisplayObjectContainer>("iconMc"); holder && cell)
            holder->addChild(cell);
        icon_ = std::make_shared<BaseIcon>(cell);
    }
    auto touch = std::make_shared<Touch>(skin_);
    touch->addEventListener(Touch::CLICK, rt::listener(this, &YearFrame::onClick));
    cover_.attach(skin_, touch);
    // The popup may have been asked to show before the skin arrived; that request is carried out
    // now.
    if (cover_.showing()) show();
}

void YearFrame::show() {
    // Draws only when cover_ reports true; a call made before the skin is there is made good by
    // onSkin().
    if (cover_.show()) draw();
}

void YearFrame::hide() {
    cover_.hide();
}

void YearFrame::align() {
    cover_.align();
}

void YearFrame::draw() {
    if (!skin_) return;
    const int t = taken();
    auto gift = skin_->getChild<rt::DisplayObjectContainer>("prizeMc1");
    const ItemTableVO* item = ItemTable::getTableVO(GIFT_ITEM);
    // An item missing from the table gives quality and icon 0, and the texts below stay empty.
    if (icon_) icon_->setIcon(item ? item->quality : 0, item ? item->icon : 0, std::nullopt);
    if (auto name = text(gift, "nameTxt")) {
        write(name, item ? item->name : "");
        if (item) name->setTextColor(UiConfig::qualityToColor(item->quality));
    }
    write(text(gift ? gift->getChild<rt::DisplayObjectContainer>("numMc") : nullptr, "txt"),
          std::to_string(PRIZE_TOTAL_NUM - t));
    write(text(skin_, "infoTxt"), item ? item->txt : "");
    auto btnMc = skin_->getChild<rt::MovieClip>("btnMc");
    if (!btnMc) return;
    // Frame 1 is for a player who has taken nothing and needs no price. The button and price are
    // looked up only after the switch to frame 2.
    btnMc->gotoAndStop(t == 0 ? 1 : 2);
    if (t == 0) return;
    auto buyBtn = btnMc->getChild<TouchBtn>("buyBtn");
    auto price = text(btnMc, "rmbTxt");
    if (t >= PRIZE_TOTAL_NUM) {
        write(price, "");
        if (buyBtn) buyBtn->setDisable(true);
        return;
    }
    const int p = OnlinePrizeData::getNeedMoney();
    // A balance equal to the price is enough: at 50 for 50 the button stays enabled. buy() uses
    // the same comparison.
    const bool short_ = p > PlayerData::rmb();
    write(price, std::to_string(p));
    if (price) price->setTextColor(short_ ? SHORT_COLOR : PRICE_COLOR);
    if (buyBtn) buyBtn->setDisable(short_);
}

void YearFrame::onClick(const rt::Value& target) {
    // Climbs from the tapped object and lets the nearest known name decide. The walk ends at the
    // skin, so nothing above the popup can match.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "getBtn" || name == "buyBtn") return buy();
        if (name == "prizeMc1") return showItemTip();
        if (name == "closeBtn") {
            PopupLayer::hide(FrameClass::of<YearFrame>());
            EventManager::dispatchEvent(UPDATA_EXE_SELECT, true);
            return;
        }
    }
}

void YearFrame::buy() {
    // Both limits are tested again here, because the count and balance may have changed since
    // draw(), and draw() disables no button while nothing has been taken.
    if (taken() >= PRIZE_TOTAL_NUM) {
        Message::show(LanguageConfig::getMsg(MSG_DAY_LIMIT));
        return;
    }
    if (OnlinePrizeData::getNeedMoney() > PlayerData::rmb()) {
        NormalWarn::show(StringUtil::compose(LanguageConfig::markup(MSG_NO_RMB), "，",
                                             LanguageConfig::markup(MSG_RECHARGE)),
                         [](bool ok, std::optional<bool>) {
                             // Only a confirmed warning leads on to the VipFrame. The callback
                             // captures nothing, so it doesn't need this frame to be alive when
                             // the player answers.
                             if (!ok) return;
                             PopupLayer::hide(FrameClass::of<YearFrame>());
                             EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
                             EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<VipFrame>());
                         });
        return;
    }
    auto finish = BusyReply::begin();
    // The popup may be closed while the request is under way, so the reply holds it only weakly.
    // shared_from_this() requires the frame to be owned by a shared_ptr.
    std::weak_ptr<YearFrame> self = std::static_pointer_cast<YearFrame>(shared_from_this());
    OnlinePrizeData::buyOverYearPrize([finish, self] {
        // Called before the frame is looked up, so the busy state is ended even when the popup has
        // gone.
        if (!finish()) return;
        if (auto frame = self.lock()) frame->onBought();
    });
}

void YearFrame::onBought() {
    draw();
    Message::show(LanguageConfig::getMsg(MSG_BOUGHT));
}

void YearFrame::showItemTip() {
    const auto found = ItemTable::data.find(GIFT_ITEM);
    // skin_ is used untested: the only way here is a click, and the Touch that reports it is
    // created in onSkin() once the skin is set.
    auto gift = skin_->getChildByName("prizeMc1");
    if (found == ItemTable::data.end() || !found->second || !gift) return;
    const rt::Point p = gift->localToGlobal({0, 0});
    // The gift's global position is divided by the layer's scale to get the layer's own units: 300
    // at a scale of 1.5 becomes 200. A missing layer or a scale of 0 counts as 1, which avoids a
    // division by zero.
    const double scale =
        ViewManager::ALL_LAYER && ViewManager::ALL_LAYER->scaleX() ? ViewManager::ALL_LAYER->scaleX() : 1;
    ItemTips::getInstance()->show(found->second, static_cast<int>(p.x / scale), static_cast<int>(p.y / scale),
                                  ItemTips::OTHER, true);
}
