/*
 * Builds the tooltips for boxes, tasks, VIP gifts and sign-in prizes, and acts on the button
 * inside. Each show() records the kind and the values its button will need, lays out the rows and
 * ends in place(), which positions the tip and starts touch. A tap on a button hides the tip and
 * then uses the recorded values to claim or to open a screen. Hiding empties the tip, so the same
 * object can be filled again by the next show().
 */
#include "game/view/ui/active/briskInfoFrame/BriskInfoTips.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/energe/EnergeData.h"
#include "game/data/instance/InstanceData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/VipData.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/TaskTable.h"
#include "game/data/table/VipLvPrizeTable.h"
#include "game/data/table/energe/EnergeRewTable.h"
#include "game/data/table/energe/EnergeTaskTable.h"
#include "game/data/table/tableVO/EnergeTaskTableVO.h"
#include "game/data/table/tableVO/ItemTableVO.h"
#include "game/data/table/tableVO/LoginContinuousTableVO.h"
#include "game/data/vo/PrizeVO.h"
#include "game/view/game/map/WorldMapFrame.h"
#include "game/view/league/task/LeagueTaskFrame.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/ScreenRoute.h"
#include "game/view/ui/active/arena/ArenaFrame.h"
#include "game/view/ui/active/elder/ElderFrame.h"
#include "game/view/ui/active/escort/EscortMainFrame.h"
#include "game/view/ui/active/exchange/ExchangeFrame.h"
#include "game/view/ui/active/herbalGarden/HerbalGardenFrame.h"
#include "game/view/ui/active/hotel/HotelFrame.h"
#include "game/view/ui/active/house/HouseFrame.h"
#include "game/view/ui/active/instance/InstanceFrame.h"
#include "game/view/ui/active/skill/RechargePrompt.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/reward/Reward.h"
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
    // An empty sprite stands in when the skin class cannot be created, so the code that names,
    // places and filters the buttons never meets a null.
    if (!getBtn_) getBtn_ = std::make_shared<rt::Sprite>();
    getBtn_->setName("getPrizeBtn");
    goBtn_ = rt::ClassRegistry::instance().create(GO_BTN_CLASS);
    if (!goBtn_) goBtn_ = std::make_shared<rt::Sprite>();
    goBtn_->setName("goBtn");
    touch_ = std::make_shared<Touch>(this);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &BriskInfoTips::onClick));
}

BriskInfoTips::~BriskInfoTips() {
    if (touch_) touch_->stop();
    // place() adds this listener and onHide() removes it; a tip destroyed while still open has to
    // remove it here.
    EventManager::removeEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &BriskInfoTips::onHide));
}

void BriskInfoTips::addWrapped(std::string_view text) {
    // TEXT_FORMAT opens the paragraph and font tags that are closed here. The text between is
    // escaped, so it cannot break them.
    addWrapTxtRow(std::string(TEXT_FORMAT) + StringUtil::escapeHtml(text) + "</FONT></P>", lineW);
}

void BriskInfoTips::addButton(const std::shared_ptr<rt::DisplayObject>& button, bool enabled) {
    // Works out the panel width from the widest row so far, so the button has to come after the
    // text rows. In a panel of 300, a button 100 wide lands at x 100.
    const int w = std::clamp(rowW + 2 * OUT_FRAME_DISTANCE_X, int(MIN_WIDTH), int(MAX_WIDTH));
    button->setX((w - button->width()) / 2);
    button->setY(rowY);
    // The filter only dims the button, which still receives taps; onClick() decides what a dimmed
    // one does.
    button->setFilters(enabled ? std::vector<rt::BitmapFilter>{}
                               : std::vector<rt::BitmapFilter>{UiConfig::DISABLE_CMF});
    addChild(button);
    rowY += static_cast<int>(button->height());
}

// Kept on the stage: up from the bottom edge, left of the tap when asked.
void BriskInfoTips::place(int x, int y, bool isLeft) {
    // Closes the layout first, because the limits below need the panel's final size.
    finishRows();
    if (y > StageManager::height - panelH) y = StageManager::height - panelH;
    if (isLeft) x -= panelW;
    // A tip beside a row that reaches the right edge stays on the stage too.
    if (x > StageManager::width - panelW) x = StageManager::width - panelW;
    // Comes last, so a panel that does not fit keeps its left edge in view. On a stage 960 wide
    // with a panel of 300, an x of 800 becomes 660, or 500 when placed to the left; an x of 200
    // placed to the left goes to -100 and ends at 0.
    if (x < 0) x = 0;
    setX(x);
    setY(y);
    touch_->start();
    EventManager::addEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &BriskInfoTips::onHide));
    // shared_from_this() requires the tip to be held by a shared_ptr already, so it must not be
    // shown from its own constructor.
    TipsManager::showTips(std::static_pointer_cast<BaseTips>(shared_from_this()));
}

void BriskInfoTips::show(int x, int y, const std::shared_ptr<ItemTableVO>& data, bool isLeft, bool isShow,
                         int vipLv, int type) {
    if (!data) return;
    kind_ = Kind::VIP_GIFT;
    // Kept for claimVipPrize(), which chooses its tests by type and compares the level with the
    // player's.
    vipLv_ = vipLv;
    type_ = type;
    enabled_ = isShow;
    beginRows();
    addWrapped(data->name);
    addLineRow();
    addWrapped(data->txt);
    addButton(getBtn_, enabled_);
    place(x, y, isLeft);
}

void BriskInfoTips::show(int x, int y, const std::shared_ptr<EnergeVO>& task, bool isLeft) {
    if (!task) return;
    const auto row = EnergeTaskTable::getTableVO(task->tableId);
    kind_ = Kind::TASK;
    // A task without a table row gets NOLINK, for which goTo() has no case of its own.
    link_ = row ? row->link : EnergeData::NOLINK;
    // Only the arena task can be dimmed, and only while the arena building is at level 0.
    enabled_ = !(task->tableId == ARENA_TASK && MyRegData::getBuildingLv(ARENA_BUILDING) == 0);
    beginRows();
    addWrapped(row ? row->txt : "");
    addLineRow();
    addButton(goBtn_, enabled_);
    place(x, y, isLeft);
}

void BriskInfoTips::show(int x, int y, const std::shared_ptr<EnergeRewTableVO>& box, bool isLeft) {
    if (!box) return;
    const ItemTableVO* item = ItemTable::getTableVO(box->rewId);
    kind_ = Kind::BOX;
    boxId_ = box->id;
    // A refusal dims the button but does not block it: tapping it brings up the reason through
    // claimBox().
    enabled_ = !EnergeData::getGetRewardInfo(*box);
    beginRows();
    const std::string color = StringUtil::colorHex(item ? UiConfig::qualityToColor(item->quality) : 0xFFFFFF);
    addTxtRow("<P ALIGN=\"LEFT\"><FONT COLOR=\"" + color + "\" SIZE=\"20\" LETTERSPACING=\"2\">" +
              StringUtil::escapeHtml(ItemData::getItemName(item)) + "</FONT></P>");
    addLineRow();
    addWrapped(item ? item->txt : "");
    addButton(getBtn_, enabled_);
    place(x, y, isLeft);
}

// A prize without a table row (a currency) adds its own description.
void BriskInfoTips::show(int x, int y, const std::shared_ptr<LoginContinuousTableVO>& prize, bool isLeft) {
    if (!prize) return;
    kind_ = Kind::SIGN;
    // This kind gets no button, and onClick() has no action for it.
    enabled_ = false;
    beginRows();
    addWrapped(std::to_string(prize->day) + LanguageConfig::getMsg(MSG_SIGN_BOX));
    addLineRow();
    std::string texts;
    for (const auto& one : prize->prizes) {
        if (!one) continue;
        const auto* item = one->tableVO ? ItemTable::getTableVO(one->id) : nullptr;
        // The descriptions are joined with nothing between them, so any break has to be part of
        // the texts.
        texts += item ? item->txt : one->desc;
    }
    addWrapped(texts);
    place(x, y, isLeft);
}

void BriskInfoTips::onHide(const rt::Value&) {
    // Balances the listener added in place(); the next show() adds it again.
    EventManager::removeEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &BriskInfoTips::onHide));
    touch_->stop();
    removeChildren();
}

void BriskInfoTips::onClick(const rt::Value& target) {
    // Held for the whole walk, so the tapped object stays alive while its parents are followed.
    auto object = target.native<rt::DisplayObject>();
    const rt::DisplayObject* at = object.get();
    while (at && at != getBtn_.get() && at != goBtn_.get()) at = at->parent();
    if (!at) return;
    // A dimmed go button still goes: the arena task's way tests the arena
    // building again and says what opens it.
    if (at == goBtn_.get()) {
        if (kind_ != Kind::TASK) return;
        TipsManager::hide();
        goTo(link_);
        return;
    }
    // Goes ahead without testing enabled_, unlike the VIP gift below, so a dimmed box button
    // closes the tip and shows its refusal.
    if (kind_ == Kind::BOX) {
        TipsManager::hide();
        claimBox(boxId_);
        return;
    }
    // A dimmed VIP button does nothing and leaves the tip open.
    if (kind_ != Kind::VIP_GIFT || !enabled_) return;
    TipsManager::hide();
    claimVipPrize();
}

void BriskInfoTips::claimBox(int boxId) {
    const auto box = EnergeRewTable::getTableVO(boxId);
    if (!box) return;
    // Tested again at the tap, since the points or the claim may have changed while the tip was
    // open.
    if (auto refusal = EnergeData::getGetRewardInfo(*box)) {
        Message::show(*refusal);
        return;
    }
    auto finish = BusyReply::begin(0);
    EnergeData::getReward(boxId, [finish](std::shared_ptr<PrizeVO> prize) {
        // finish() stands first so that it runs even when the reply brings no prize; with the
        // operands swapped, a null prize would skip it.
        if (finish() && prize) Reward::rewardEffect(std::vector<std::shared_ptr<PrizeVO>>{prize});
    });
}

namespace {

void openFrame(const std::shared_ptr<FrameClass>& cls) {
    ScreenRoute::open(ScreenRoute::ofClass(cls));
}

// Shows the message itself when the guild id is 0, so callers only have to skip opening their
// screen.
bool inGuild() {
    if (PlayerData::guildId() != 0) return true;
    Message::show(LanguageConfig::getMsg(BriskInfoTips::MSG_NO_GUILD));
    return false;
}

}  // namespace

void BriskInfoTips::goTo(int link) {
    // Sent before the switch, so the close request goes out ahead of the new screen rather than
    // after it.
    EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
    switch (link) {
        case EnergeData::INSTANCE:
            // The page is chosen after opening, because childFrame is expected to hold the new
            // frame by then. If it holds another type or nothing, the cast gives null and the page
            // is left alone.
            openFrame(FrameClass::of<InstanceFrame>());
            if (auto frame = std::dynamic_pointer_cast<InstanceFrame>(ActiveLayer::childFrame))
                frame->gotoPage(InstanceData::getLastOverInstanceId());
            break;
        case EnergeData::HOTEL:
            openFrame(FrameClass::of<HotelFrame>());
            break;
        case EnergeData::HERBALGARDEN:
            openFrame(FrameClass::of<HerbalGardenFrame>());
            break;
        case EnergeData::EXCHANGE:
            openFrame(FrameClass::of<ExchangeFrame>());
            break;
        case EnergeData::HOUSE:
            openFrame(FrameClass::of<HouseFrame>());
            break;
        case EnergeData::WORLD:
            ScreenRoute::open(ScreenRoute::ofClass(FrameClass::held<WorldMapFrame>()));
            break;
        case EnergeData::DAILY_TASK:
            openFrame(FrameClass::of<ElderFrame>());
            break;
        case EnergeData::ARENA:
            if (MyRegData::getBuildingLv(ARENA_BUILDING) != 0) {
                openFrame(FrameClass::of<ArenaFrame>());
            } else {
                // Finds the task that opens the arena building, to name it in the message. With no
                // such task the name is left empty and the rest of the message still shows.
                const auto opener = TaskTable::dataByOpenBuilding.find(ARENA_BUILDING);
                const std::string task = opener != TaskTable::dataByOpenBuilding.end() && opener->second
                                             ? opener->second->name
                                             : "";
                Message::show(StringUtil::compose(LanguageConfig::markup(MSG_DONE), " ", task, " ",
                                                  LanguageConfig::markup(MSG_OPENS_AFTER)));
            }
            break;
        case EnergeData::LEAGUETASK:
            if (inGuild()) openFrame(FrameClass::of<LeagueTaskFrame>());
            break;
        case EnergeData::ESCORT:
            if (inGuild()) EscortMainFrame::openEscort();
            break;
        default:
            break;
    }
}

// The first test that fails ends the tap with its message.
void BriskInfoTips::claimVipPrize() {
    if (type_ == PAID_GIFT) {
        if (vipLv_ == 0) return Message::show(LanguageConfig::getMsg(MSG_TAKEN));
        // A paid gift may belong to the player's level or a lower one: at level 3, gift 2 passes
        // and gift 4 is refused.
        if (vipLv_ > VipData::lv) return Message::show(LanguageConfig::getMsg(MSG_LEVEL_LOW));
        if (VipData::hasReceivedObj.count(vipLv_)) return Message::show(LanguageConfig::getMsg(MSG_CLAIMED));
        const auto row = VipLvPrizeTable::data.find(vipLv_);
        // A balance equal to the cost is enough. A level without a price row skips this test and
        // goes on to the request.
        if (row != VipLvPrizeTable::data.end() && row->second && row->second->cost > PlayerData::rmb()) {
            RechargePrompt::show();
            return;
        }
        VipData::getLoginItem(vipLv_, PAID_GIFT);
        return;
    }
    // Types other than PAID_GIFT end up here, where the level must match exactly: at level 3, gift
    // 2 is refused too.
    if (vipLv_ != VipData::lv) return Message::show(LanguageConfig::getMsg(MSG_WRONG_LEVEL));
    if (VipData::hasReceived == 1) return Message::show(LanguageConfig::getMsg(MSG_CLAIMED));
    VipData::getLoginItem(vipLv_, DAILY_GIFT);
}
