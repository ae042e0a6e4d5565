// The VIP window and its pages on a stage with the views up: the pay
// request every recharge ends in, the amount picker, the privileges drawn
// from the VIP table, the level strip, and the window's pages and entries.
#include "game/view/ui/active/vip/VipFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../ViewFixture.h"
#include "engine/platform/PlatformManager.h"
#include "engine/ui/message/TxtMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/login/LoginData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/VipData.h"
#include "game/data/table/VipTable.h"
#include "game/data/table/tableVO/VipTableVO.h"
#include "game/view/ui/active/vip/OfficialRechargeFrame.h"
#include "game/view/ui/active/vip/PayBackFrame.h"
#include "game/view/ui/active/vip/PaymentModeList.h"
#include "game/view/ui/active/vip/RechargeFrame.h"
#include "game/view/ui/active/vip/VipDescFrame.h"
#include "game/view/ui/active/vip/VipInfoFrame.h"
#include "game/view/ui/active/vip/VipLevelInfo.h"
#include "game/view/ui/active/vip/VipPower.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/display/MovieClip.h"
#include "runtime/io/FileSystem.h"
#include "runtime/text/TextField.h"

namespace {

// A channel whose SDK leaves the amount to the game, recording each request.
class PickingPlatform : public BasePlatform {
public:
    // The two flags choose the window's pay page in these tests: withinPay gives none, neither
    // flag gives the card page, and paySelect alone gives the amount picker.
    explicit PickingPlatform(bool withinPay, bool paySelect = true) {
        _isWithinPay = withinPay;
        _isPaySelect = paySelect;
    }
    // Nothing is paid and no answer comes back, so a test sees just what the game handed over.
    void pay(const rt::Value& info) override { requests.push_back(info); }
    std::vector<rt::Value> requests;
};

// Fixture for the VIP window: it puts the skin where the window looks for it, fills a plain VIP
// table and resets the static selections. Tests install a channel, open the window through its
// static entries or the OPEN event, wait in loaded(), and then tap parts by their place on the
// stage.
class VipFrameTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        auto text = rt::fs::readAll(TOVAN_SOURCE_DIR "/assets/ui/vip.skn");
        ASSERT_TRUE(text);
        // Stored under the window's own skin url, so the window finds it by its normal loading
        // path; that is why tests must call loaded() after the first opening.
        writeSkin(VipFrame::skinUrl(), std::string(text.value().begin(), text.value().end()));
        stage = worldStage();
        Message::reset();
        Message::init(ViewManager::ALL_LAYER);
        VipTable::data.clear();
        for (int lv = 0; lv <= 9; ++lv) {
            auto row = std::make_shared<VipTableVO>();
            row->lv = lv;
            // Level 3 needs 300 and level 9 needs 900, while row 0 holds 0. The other fields keep
            // their defaults until a test sets them.
            row->expMax = lv * 100;
            VipTable::data[lv] = row;
        }
        // These selections are static and outlive a window, so a choice made in one test would
        // otherwise decide the first amount in the next: tile 1 is 10 on the picker, tile 2 is 30
        // on the card page.
        RechargeFrame::currSelectId = 1;
        OfficialRechargeFrame::currSelectId = 2;
        VipData::lv = 0;
    }
    void TearDown() override {
        // The platform is global; left in place, it would still receive pay requests from a later
        // test.
        PlatformManager::platform.reset();
        VipTable::data.clear();
        VipData::init();
        ViewFixture::TearDown();
    }
    std::shared_ptr<PickingPlatform> channel(bool withinPay, bool paySelect = true) {
        auto platform = std::make_shared<PickingPlatform>(withinPay, paySelect);
        // The manager and the test share the adapter, so its recorded requests can still be read
        // after the manager has let go of it.
        PlatformManager::platform = platform;
        return platform;
    }
    static std::string toast() {
        return Message::txtMessage() ? Message::txtMessage()->text() : std::string();
    }
    // The icons of this fixture never load, so their busy indicator would
    // stand over the window; each tap takes it down first.
    void tapPart(const std::shared_ptr<rt::DisplayObject>& part) {
        // A missing part is reported as a failure, but the assertion returns only from this
        // helper; the calling test goes on.
        ASSERT_TRUE(part);
        SmallLoading::hideAll();
        frames(1);
        // The box is measured after the frame has run, in stage coordinates, so that the tap hits
        // the part's middle where it now stands.
        const auto box = part->getBounds(stage.get());
        tapOn(*stage, box.x + box.width / 2, box.y + box.height / 2);
    }
    static std::shared_ptr<VipFrame> vip() {
        // Null when no window is open or when the open one is of another class. It is looked up
        // afresh on each call, so it follows a close and a reopening.
        return std::dynamic_pointer_cast<VipFrame>(ActiveLayer::childFrame);
    }
    void loaded() {
        // The skin arrives through the run loop, not during the open call. The window itself may
        // also be absent at first, so both are tested before going on.
        rt::RunLoop::instance().runUntil([] { return vip() && vip()->skin(); });
    }

    std::shared_ptr<rt::Stage> stage;
};

TEST_F(VipFrameTest, APayRequestCarriesTheRoleTheAmountAndFreshIds) {
    auto platform = channel(true);
    // Larger than 2147483647, the top of a signed 32-bit int. The id is therefore compared as a
    // number below, and as text in the uid, where it stands before the exclamation mark.
    LoginData::accountID = 4000000001u;
    PlayerData::setUid(900041);
    PlayerData::setName("云中鹤");
    PlayerData::setRmb(120);
    VipData::lv = 3;
    RechargeFrame::pay(30);
    // The second call gives the optional arguments: pay mode 5, the card's fields, and recharge
    // mode 1. The first leaves them out and shows their defaults.
    RechargeFrame::pay(50, 5, rt::Value::object({{"cardMoney", 50}, {"cardnum", "123"}, {"cardpwd", ""}}), 1);
    ASSERT_EQ(platform->requests.size(), 2u);
    const rt::Value& plain = platform->requests[0];
    EXPECT_EQ(plain["rmb"].toInt(), 30);
    EXPECT_EQ(plain["uid"].toString(), "4000000001!900041");
    EXPECT_EQ(plain["accountID"].toNumber(), 4000000001.0);
    EXPECT_EQ(plain["roleName"].toString(), "云中鹤");
    EXPECT_EQ(plain["vip"].toInt(), 3);
    EXPECT_EQ(plain["userRmb"].toInt(), 120);
    EXPECT_EQ(plain["itemName"].toString(), "元宝");
    // The date and the ids differ from run to run, so only their lengths are checked here; that
    // two requests get different ids is checked further down.
    EXPECT_EQ(plain["yearMonthDate"].toString().size(), 8u);
    EXPECT_EQ(plain["payId"].toString().size(), 36u);
    EXPECT_EQ(plain["guiId"].toString().size(), 20u);
    EXPECT_EQ(plain["cardMoney"].toInt(), 0);
    EXPECT_TRUE(plain["cardnum"].isNull());
    EXPECT_TRUE(plain["cardpwd"].isNull());
    EXPECT_EQ(plain["rechargeMode"].toInt(), 0);
    const rt::Value& card = platform->requests[1];
    EXPECT_EQ(card["cardMoney"].toInt(), 50);
    EXPECT_EQ(card["cardnum"].toString(), "123");
    EXPECT_TRUE(card["cardpwd"].isString());  // empty, not absent
    EXPECT_EQ(card["payMode"].toInt(), 5);
    EXPECT_EQ(card["rechargeMode"].toInt(), 1);
    EXPECT_NE(card["payId"].toString(), plain["payId"].toString());
    EXPECT_NE(card["guiId"].toString(), plain["guiId"].toString());

    PlatformManager::platform.reset();
    RechargeFrame::pay(10);  // no adapter: nothing to hand it to
    // The local pointer keeps the old adapter alive, so its count can show that the third request
    // did not reach it.
    EXPECT_EQ(platform->requests.size(), 2u);
}

TEST_F(VipFrameTest, TheAmountPickerSendsATileOrATypedAmountAndRefusesZero) {
    auto platform = channel(false);
    VipFrame::gotoRechargeFrame();
    loaded();
    ASSERT_TRUE(vip()->payPage());
    EXPECT_EQ(vip()->currentTab(), "payTagBtn");
    auto page = vip()->payPage();
    auto desc = page->skin->getChild<rt::TextField>("descTxt");
    // The starting amount comes from tile 1, set in SetUp. One unit buys ten ingots, so 10 reads
    // as 100.
    EXPECT_EQ(page->payRmb, 10);
    EXPECT_EQ(desc->text(), "可兑换100元宝");

    auto input = page->skin->getChild<rt::TextField>("inputTxt");
    struct Case {
        const char* typed;
        int amount;
    } cases[] = {{"99999", 99999}, {"000", 0}, {"", 0}, {"25", 25}};
    // Typing takes the selection off the tiles, which is id 0, even when the text is empty or only
    // zeros and the amount is 0. For 99999 the line shows 999990.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        input->setText(c.typed);
        // The change event is sent by hand after setText, standing in for the player's typing; the
        // page's amount follows that event.
        input->dispatchEvent(rt::Event(rt::Event::CHANGE));
        EXPECT_EQ(RechargeFrame::currSelectId, 0);
        EXPECT_EQ(page->payRmb, c.amount);
        EXPECT_EQ(desc->text(), "可兑换" + std::to_string(c.amount * 10) + "元宝");
    }
    input->setText("0");
    input->dispatchEvent(rt::Event(rt::Event::CHANGE));
    auto pay = page->skin->getChildByName("payBtn");
    tapPart(pay);
    EXPECT_EQ(toast(), RechargeFrame::ZERO_TEXT);
    EXPECT_TRUE(platform->requests.empty());

    tapPart(page->skin->getChildByName("tile_2"));
    EXPECT_EQ(page->payRmb, 30);
    // Picking a tile also puts the placeholder back, so the field does not show an amount that
    // will not be sent.
    EXPECT_EQ(input->text(), RechargeFrame::PLACEHOLDER);
    tapPart(pay);
    ASSERT_EQ(platform->requests.size(), 1u);
    EXPECT_EQ(platform->requests[0]["rmb"].toInt(), 30);
    EXPECT_FALSE(ActiveLayer::childFrame);  // the window closed for the channel

    // A free amount is not kept: the next opening offers a tile again.
    RechargeFrame::currSelectId = 0;
    VipFrame::gotoRechargeFrame();
    EXPECT_EQ(RechargeFrame::currSelectId, 1);
}

TEST_F(VipFrameTest, TheCardPageSendsItsModeAndTheCardAndEmptiesTheCardFields) {
    auto platform = channel(false, false);
    VipFrame::gotoRechargeFrame(1);  // the monthly card
    loaded();
    // With both flags off the window builds the card page in place of the amount picker, though
    // under the same tab.
    ASSERT_FALSE(vip()->payPage());
    auto page = vip()->cardPayPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(vip()->currentTab(), "payTagBtn");
    EXPECT_EQ(PaymentModeList::curModeId, 1);
    EXPECT_EQ(page->curPayMode, 1);
    // Tile 2, selected in SetUp, stands for 30 on this page.
    EXPECT_EQ(page->payRmb, 30);
    auto desc = page->skin->getChild<rt::TextField>("descTxt");
    EXPECT_EQ(desc->text(), LanguageConfig::getMsg(OfficialRechargeFrame::MSG_MONTH_CARD));
    auto inputMc = page->skin->getChild<rt::DisplayObjectContainer>("inputMc");
    auto cardMc = page->skin->getChild<rt::DisplayObjectContainer>("cardnumAndpwd");
    // The typed-amount field and the card fields exclude each other; the pay mode decides which is
    // visible.
    EXPECT_TRUE(inputMc->visible());
    EXPECT_FALSE(cardMc->visible());

    auto input = inputMc->getChild<rt::TextField>("inputTxt");
    auto pay = page->skin->getChildByName("payBtn");
    input->setText("0");
    input->dispatchEvent(rt::Event(rt::Event::CHANGE));
    tapPart(pay);
    EXPECT_EQ(toast(), LanguageConfig::getMsg(OfficialRechargeFrame::MSG_ZERO));
    input->setText("25");
    input->dispatchEvent(rt::Event(rt::Event::CHANGE));
    tapPart(pay);
    ASSERT_EQ(platform->requests.size(), 1u);
    const rt::Value& typed = platform->requests[0];
    EXPECT_EQ(typed["rmb"].toInt(), 25);
    // The amount goes out twice, as rmb and as cardMoney, also for a mode that takes no card.
    EXPECT_EQ(typed["cardMoney"].toInt(), 25);
    EXPECT_EQ(typed["payMode"].toInt(), 1);
    EXPECT_EQ(typed["rechargeMode"].toInt(), 1);
    EXPECT_TRUE(typed["cardnum"].isString());  // empty, not absent
    EXPECT_EQ(typed["cardnum"].toString(), "");
    EXPECT_FALSE(ActiveLayer::childFrame);

    // Reopened after a free entry: the amount stays 0 until one is chosen.
    VipFrame::gotoRechargeFrame(0);
    // The page pointer was taken before the window closed, so this also relies on the reopened
    // window using the same page object.
    EXPECT_EQ(page->payRmb, 0);
    EXPECT_EQ(desc->text(), "可兑换0元宝");

    // The fifth mode takes a card; a new mode resets the amount to 30.
    tapPart(page->skin->getChild<rt::DisplayObjectContainer>("paymentMode")->getChildByName("choose_4"));
    // The buttons count from 0 and the modes from 1, so choose_4 is mode 5.
    EXPECT_EQ(page->curPayMode, 5);
    EXPECT_EQ(page->payRmb, 30);
    EXPECT_FALSE(inputMc->visible());
    EXPECT_TRUE(cardMc->visible());
    auto number = cardMc->getChild<rt::TextField>("cardnum");
    auto password = cardMc->getChild<rt::TextField>("cardpwd");
    EXPECT_TRUE(password->displayAsPassword());
    tapPart(pay);
    // The card number is asked for first and the password second; neither refusal sends a request.
    EXPECT_EQ(toast(), LanguageConfig::getMsg(OfficialRechargeFrame::MSG_NO_CARD));
    number->setText("8123");
    tapPart(pay);
    EXPECT_EQ(toast(), LanguageConfig::getMsg(OfficialRechargeFrame::MSG_NO_PASSWORD));
    password->setText("99");
    // Another tile empties the card, which is asked for again.
    tapPart(page->skin->getChildByName("tile_4"));
    EXPECT_EQ(page->payRmb, 100);
    // The card belongs to the amount it was typed for, so changing to 100 drops it. The next tap
    // on pay is refused and the request count stays at 1.
    EXPECT_EQ(number->text(), "");
    tapPart(pay);
    EXPECT_EQ(platform->requests.size(), 1u);
    number->setText("8123");
    password->setText("99");
    tapPart(pay);
    ASSERT_EQ(platform->requests.size(), 2u);
    const rt::Value& card = platform->requests[1];
    EXPECT_EQ(card["rmb"].toInt(), 100);
    EXPECT_EQ(card["cardMoney"].toInt(), 100);
    EXPECT_EQ(card["cardnum"].toString(), "8123");
    EXPECT_EQ(card["cardpwd"].toString(), "99");
    EXPECT_EQ(card["payMode"].toInt(), 5);
    // The recharge mode is that of the latest opening, 0, and not the 1 the window was first
    // opened with.
    EXPECT_EQ(card["rechargeMode"].toInt(), 0);
    // The fields are emptied once the request is out, so the same card is not sent again by
    // another tap.
    EXPECT_EQ(number->text(), "");
    EXPECT_EQ(password->text(), "");
}

TEST_F(VipFrameTest, TheWindowOpensOnPayBackAndWithoutAPayPageStaysWhereItIs) {
    channel(true);
    VipFrame::gotoRechargeFrame(1);  // a channel that pays inside its own SDK
    loaded();
    EXPECT_FALSE(vip()->payPage());
    EXPECT_FALSE(vip()->skin()->getChildByName("payTagBtn")->visible());
    // With no pay page to show, the request for one falls back to the pay-back tab instead of an
    // empty page.
    EXPECT_EQ(vip()->currentTab(), "backBtn");
    EXPECT_TRUE(vip()->payBackPage()->skin->parent());
    EXPECT_TRUE(vip()->payBackPage()->chargeFrame());  // before the first recharge

    tapPart(vip()->skin()->getChildByName("myTagBtn"));
    EXPECT_EQ(vip()->currentTab(), "myTagBtn");
    EXPECT_FALSE(vip()->payBackPage()->skin->parent());
    EXPECT_EQ(vip()->infoPage()->frontLv(), 1);  // level 0 starts at 1

    // Called while the window is open, this only changes the tab; the info page shown before gives
    // way.
    VipFrame::gotoPayBackFrame();
    EXPECT_EQ(vip()->currentTab(), "backBtn");
    closeFrame();
    VipFrame::gotoRechargeFrame(1);
    EXPECT_EQ(vip()->currentTab(), "backBtn");
    // The mode is kept although no pay page uses it here.
    EXPECT_EQ(vip()->rechargeMode, 1);
}

TEST_F(VipFrameTest, ArrowsSlideBetweenLevelsOneAndNine) {
    VipData::lv = 9;
    EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<VipFrame>());
    loaded();
    vip()->skin();
    const auto tap = [&](const char* name) {
        auto part = vip()->infoPage()->skin->getChildByName(name);
        // The tap is aimed at the arrow's first child, whose box gives the point, and not at the
        // box of the whole arrow.
        tapPart(std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part)->getChildAt(0));
    };
    tapPart(vip()->skin()->getChildByName("myTagBtn"));
    auto info = vip()->infoPage();
    EXPECT_EQ(info->frontLv(), 9);
    tap("rightArrow");  // the top: nothing
    EXPECT_FALSE(info->sliding());
    tap("leftArrow");
    EXPECT_TRUE(info->sliding());
    tap("leftArrow");  // input is blocked while the pages slide
    // The slide runs on the loop's clock: time is moved on first, and the frames after it let the
    // page settle and take input again.
    rt::RunLoop::instance().advance(300);
    frames(2);
    EXPECT_FALSE(info->sliding());
    // Two taps on the left arrow moved one level, from 9 to 8; had the second counted, 7 would be
    // in front.
    EXPECT_EQ(info->frontLv(), 8);
    auto title = info->skin->getChild<rt::TextField>("curPrivilege");
    EXPECT_EQ(title->text(), "VIP8" + LanguageConfig::getMsg(VipInfoFrame::MSG_TITLE));
    tap("rightArrow");
    rt::RunLoop::instance().advance(300);
    frames(2);
    EXPECT_EQ(info->frontLv(), 9);
}

// Each privilege reads the table its own way; zeros and two fields are never
// listed, and items pair into rows of two.
TEST_F(VipFrameTest, PrivilegesReadTheTableAsEachFieldSays) {
    // Row 0 is the base for the fields that are summed. It has a value in both fields so that the
    // sum, 2 + 3 = 5, can be told from the field read alone, 4 and not 9.
    VipTable::data[0]->vitBuy = 2;
    VipTable::data[0]->bagBuy = 5;
    auto& row = *VipTable::data[3];
    row.vitBuy = 3;             // sum: 5
    row.bagBuy = 4;             // alone: 4
    row.plantCd = -0.2;         // a cut: 20%
    row.qualityUpRate = 0.157;  // cut toward zero: 15%
    row.special = true;         // a flag, no value
    row.vipCooker = 1;          // the fixed 6
    row.friendPass = 9;         // never listed
    const auto items = VipDescFrame::items(3);
    std::vector<int> places;
    std::vector<std::string> lines;
    for (const auto& item : items) {
        places.push_back(item["idx"].toInt());
        lines.push_back(item["info"].toString());
    }
    // Items come in order of their place number, not in the order the fields were set above; the
    // lines below follow the same order.
    EXPECT_EQ(places, (std::vector<int>{1, 4, 13, 19, 20, 26}));
    const auto green = [](const std::string& v) { return "<FONT COLOR=\"#1EFF2E\">" + v + "</FONT>"; };
    EXPECT_EQ(lines[0], "奖励背包扩展卷" + green("4") + "个");
    EXPECT_EQ(lines[1], "体力购买次数提升至" + green("5") + "次");
    EXPECT_EQ(lines[2], "装备镀金成功几率提升" + green("15%"));
    EXPECT_EQ(lines[3], "药园种植完成时间缩短" + green("20%"));
    EXPECT_EQ(lines[4], "铁匠铺中可进行特别洗练");
    EXPECT_EQ(lines[5], "酒楼烹饪栏位提升至" + green("6") + "个");
    // Level 0 lists nothing although its row now holds 2 and 5. Level 12 lies past the table's
    // last row, 9, and gives an empty list too.
    EXPECT_TRUE(VipDescFrame::items(0).empty());
    EXPECT_TRUE(VipDescFrame::items(12).empty());  // no row

    channel(true);
    EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<VipFrame>());
    loaded();
    auto desc = vip()->infoPage()->front()->desc;
    desc->updateFrame(3);
    // Six items, two to a row, make three rows, enough for the list to be dragged.
    EXPECT_TRUE(desc->dragging());  // three rows
    EXPECT_EQ(desc->list()->touchListData.size(), 3u);
    desc->updateFrame(4);  // a level of zeros
    EXPECT_FALSE(desc->dragging());
    // A zero in the level's own row keeps a field off the list even where row 0 adds to it: the
    // base of 2 for vitBuy does not bring up a line here.
    EXPECT_EQ(desc->list()->touchListData.size(), 0u);
    desc->updateFrame(0);
    // Level 0 gets a text of its own in place of the list.
    ASSERT_TRUE(desc->zeroText());
    EXPECT_TRUE(desc->zeroText()->parent());
}

TEST_F(VipFrameTest, TheLevelStripTellsWhatIsMissingForTheNextLevel) {
    // The cap is the next row's expMax plus row 0's.
    EXPECT_EQ(VipLevelInfo::describe(0, 0, 100), "再充值100元宝,您将成为VIP1");
    // The arguments are level, experience and cap: 500 - 450 leaves 50 to go, and the level named
    // is the next one, 5.
    EXPECT_EQ(VipLevelInfo::describe(4, 450, 500), "再充值50元宝,您将成为VIP5");
    EXPECT_EQ(VipLevelInfo::describe(9, 900, 900), LanguageConfig::getMsg(VipLevelInfo::MSG_TOP));
    // Set before the window opens, so the strip is built from these values.
    VipData::lv = 4;
    VipData::exp = 450;
    VipData::isFirstCharge = 1;
    channel(true);
    EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<VipFrame>());
    loaded();
    const auto& strip = vip()->payBackPage()->vipLevelInfo();
    ASSERT_TRUE(strip && strip->skin);
    EXPECT_EQ(strip->type, 2);
    // Frames count from 1 and level 0 takes the first, so level 4 is on frame 5.
    EXPECT_EQ(strip->skin->getChild<rt::MovieClip>("vipMc")->currentFrame(), 5);
    EXPECT_EQ(strip->skin->getChild<rt::TextField>("descTxt")->text(),
              VipLevelInfo::describe(4, 450, VipData::getCurrMaxExp()));
}

}  // namespace
