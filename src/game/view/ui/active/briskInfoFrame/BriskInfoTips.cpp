#include "game/view/ui/active/briskInfoFrame/BriskInfoTips.h"

#include <algorithm>
#include <optional>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/VipData.h"
#include "game/data/table/VipLvPrizeTable.h"
#include "game/data/table/tableVO/ItemTableVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr std::string_view TEXT_FORMAT =
    "<P ALIGN=\"LEFT\"><FONT COLOR=\"#FFFFFF\" SIZE=\"20\" LETTERSPACING=\"2\">";

}  // namespace

BriskInfoTips::BriskInfoTips() {
    getBtn_ = rt::ClassRegistry::instance().create(GET_BTN_CLASS);
    if (!getBtn_) getBtn_ = std::make_shared<rt::Sprite>();
    getBtn_->setName("getPrizeBtn");
    touch_ = std::make_shared<Touch>(this);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &BriskInfoTips::onClick));
}

BriskInfoTips::~BriskInfoTips() {
    if (touch_) touch_->stop();
    EventManager::removeEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &BriskInfoTips::onHide));
}

void BriskInfoTips::addWrapped(std::string_view text) {
    addWrapTxtRow(std::string(TEXT_FORMAT) + StringUtil::escapeHtml(text) + "</FONT></P>", lineW);
}

void BriskInfoTips::show(int x, int y, const std::shared_ptr<ItemTableVO>& data, bool isLeft, bool isShow,
                         int vipLv, int type) {
    if (!data) return;
    vipLv_ = vipLv;
    type_ = type;
    enabled_ = isShow;
    beginRows();
    addWrapped(data->name);
    addLineRow();
    addWrapped(data->txt);
    const int w = std::clamp(rowW + 2 * OUT_FRAME_DISTANCE_X, int(MIN_WIDTH), int(MAX_WIDTH));
    getBtn_->setX((w - getBtn_->width()) / 2);
    getBtn_->setY(rowY);
    getBtn_->setFilters(enabled_ ? std::vector<rt::BitmapFilter>{}
                                 : std::vector<rt::BitmapFilter>{UiConfig::DISABLE_CMF});
    addChild(getBtn_);
    rowY += static_cast<int>(getBtn_->height());
    finishRows();
    // Kept on the stage: up from the bottom edge, left of the tap when asked.
    if (y > StageManager::height - panelH) y = StageManager::height - panelH;
    if (isLeft) x -= panelW;
    if (x < 0) x = 0;
    setX(x);
    setY(y);
    touch_->start();
    EventManager::addEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &BriskInfoTips::onHide));
    TipsManager::showTips(std::static_pointer_cast<BaseTips>(shared_from_this()));
}

void BriskInfoTips::onHide(const rt::Value&) {
    EventManager::removeEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &BriskInfoTips::onHide));
    touch_->stop();
    removeChildren();
}

void BriskInfoTips::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    const rt::DisplayObject* at = object.get();
    while (at && at != getBtn_.get()) at = at->parent();
    if (!at || !enabled_) return;
    TipsManager::hide();
    claimVipPrize();
}

// The first test that fails ends the tap with its message.
void BriskInfoTips::claimVipPrize() {
    if (type_ == PAID_GIFT) {
        if (vipLv_ == 0) return Message::show(LanguageConfig::getMsg(MSG_TAKEN));
        if (vipLv_ > VipData::lv) return Message::show(LanguageConfig::getMsg(MSG_LEVEL_LOW));
        if (VipData::hasReceivedObj.count(vipLv_)) return Message::show(LanguageConfig::getMsg(MSG_CLAIMED));
        const auto row = VipLvPrizeTable::data.find(vipLv_);
        if (row != VipLvPrizeTable::data.end() && row->second && row->second->cost > PlayerData::rmb()) {
            NormalWarn::show(LanguageConfig::getMsg(MSG_NO_RMB) + "，" + LanguageConfig::getMsg(MSG_RECHARGE),
                             [](bool ok, std::optional<bool>) {
                                 if (!ok) return;
                                 EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
                                 EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<VipFrame>());
                             });
            return;
        }
        VipData::getLoginItem(vipLv_, PAID_GIFT);
        return;
    }
    if (vipLv_ != VipData::lv) return Message::show(LanguageConfig::getMsg(MSG_WRONG_LEVEL));
    if (VipData::hasReceived == 1) return Message::show(LanguageConfig::getMsg(MSG_CLAIMED));
    VipData::getLoginItem(vipLv_, DAILY_GIFT);
}
