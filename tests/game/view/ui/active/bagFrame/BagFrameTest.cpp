/*
 * Drives the bag window by taps and dispatched events, and checks its panels, its grid and the
 * dialogs for opening locked cells. The first fixture prepares a bag of 32 cells holding one kind
 * of item, and its open() builds the window and waits for the skin. The second starts with the
 * window open, taps a lock, answers the dialog and plays the server's reply by dispatching the
 * pack's event. Bag, item, dialog and player data are static, so they are set up before the window
 * is built and reset after the test.
 */
#include "game/view/ui/active/bagFrame/BagFrame.h"

#include <string>
#include <vector>

#include "engine/manager/UiLoader.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/login/LoginData.h"
#include "game/data/player/BagData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/ItemTable.h"
#include "game/manager/store/DataManager.h"
#include "game/server/pack/BagPack.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/bagFrame/AttrbuteFrame.h"
#include "game/view/ui/active/bagFrame/ItemFrame.h"
#include "game/view/ui/active/bagFrame/ItemFrameTile.h"
#include "game/view/ui/active/bagFrame/ItemIcon.h"
#include "game/view/ui/active/bagFrame/RealmFrame.h"
#include "game/view/ui/active/bagFrame/RoleFrame.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "game/view/ui/login/LoginSkinFixture.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/ItemTips.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/codec/Json.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Point.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/Folders.h"
#include "runtime/text/TextField.h"

namespace {

// The item the tests stack; SetUp gives it a table row with a stack limit of 99.
constexpr int ORE = 13005;

// Gives an empty string when the skin cannot be read.
std::string bagSkin() {
    auto bytes = rt::fs::readAll(TOVAN_SOURCE_DIR "/assets/ui/bag.skn");
    return bytes ? std::string(bytes.value().begin(), bytes.value().end()) : std::string();
}

class BagFrameTest : public logintest::LoginSkinTest {
protected:
    void SetUp() override {
        LoginSkinTest::SetUp();
        // The skin has to lie under the window's address before a BagFrame is built, since
        // building one starts the load.
        writeSkin(BagFrame::skinUrl(), bagSkin());
        PopupLayer::instance = std::make_shared<PopupLayer>();
        host->addChild(PopupLayer::instance);
        BagData::reset();
        ItemData::reset();
        ItemFrame::reset();
        RealmFrame::reset();
        auto row = std::make_shared<ItemTableVO>();
        row->id = ORE;
        row->maxNum = 99;
        row->mainType = 1;
        row->minorType = 1;
        row->quality = 1;
        ItemTable::data[ORE] = row;
        // 32 cells are two pages of 16, so cell 32 is the first locked one and lies on the third
        // page.
        BagData::setSize(32);
        // At 99 to a stack, 120 pieces become stacks of 99 and 21 in cells 0 and 1, which leaves
        // cell 2 empty.
        BagData::inBagItem(record(ORE, 120), true);
        // Counts the shows: 1 after open(), 2 after a hide and a show.
        EventManager::addEventListener(BagFrame::BAG_FRAME_IS_SHOW,
                                       rt::listener([this](const rt::Value&) { ++oks; }));
    }
    void TearDown() override {
        // The window is let go before the data it shows is reset.
        frame.reset();
        ItemTips::reset();
        PopupLayer::reset();
        BagData::reset();
        ItemData::reset();
        ItemFrame::reset();
        RealmFrame::reset();
        ItemTable::data.clear();
        FunOpenData::data.clear();
        NormalWarn::reset();
        SmallLoading::hideAll();
        // The ingots are static too, and some tests lower them to one below the price of a row,
        // which must not reach the next test.
        PlayerData::setRmb(123456);
        LoginSkinTest::TearDown();
    }
    static std::shared_ptr<ItemVO> record(int id, int num) {
        auto vo = std::make_shared<ItemVO>();
        vo->tableId = id;
        vo->num = num;
        vo->state = GoodsVO::NORMAL;
        return vo;
    }
    // The skin loads asynchronously, so the loop runs until the loader is idle, then for two more
    // frames. The assertion at the end leaves only this helper on failure; the calling test goes
    // on.
    void open() {
        frame = std::make_shared<BagFrame>(host);
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        frames(2);
        ASSERT_TRUE(frame->skin());
    }
    // A tab is a container holding a child of the same name, and the tap goes to that inner child.
    void tapTab(std::string_view name) {
        auto tab = frame->skin()->getChild<rt::DisplayObjectContainer>(name);
        ASSERT_TRUE(tab);
        tapPart(frame->touch(), tab->getChildByName(name));
    }
    std::shared_ptr<BagFrame> frame;
    int oks = 0;
};

TEST_F(BagFrameTest, TheWindowOpensOnTheRolePanelWithTheGridOnItsFirstPage) {
    open();
    EXPECT_TRUE(BagFrame::isBagOk);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(frame->selectedPanel(), "role");
    EXPECT_TRUE(frame->roleFrame()->skin()->parent());
    // The realm function is closed: no realm tab.
    EXPECT_FALSE(frame->skin()->getChildByName("realmBtn"));
    // The list's tiles are whole pages, and a page's own tiles are its cells, hence the two levels
    // of getTile.
    auto tile = std::dynamic_pointer_cast<ItemFrameTile>(frame->itemFrame()->list()->getTile(0));
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->page(), 0);
    // Compares pointers: the cell shows the very record that ItemData files under the item's id,
    // not an equal one.
    EXPECT_EQ(tile->getTile(0)->data, ItemData::dataTableIdKey[ORE][0]);
    EXPECT_EQ(tile->getTile(2)->data, nullptr);
}

// The money strip shows the player's silver and ingots, and follows them.
TEST_F(BagFrameTest, TheMoneyTextsShowThePlayersSilverAndIngots) {
    // Both sums are set before opening, to test the first fill; the later setGold tests the update
    // while the window is up.
    PlayerData::setGold(1000);
    PlayerData::setRmb(1234567);
    open();
    auto money = frame->skin()->getChild<rt::DisplayObjectContainer>("moneyMc");
    ASSERT_TRUE(money);
    EXPECT_EQ(plain(money->getChild<rt::TextField>("goldTxt")), "1000");
    // A large sum is cut to whole ten thousands: 1234567 becomes 123 and the unit's word, while
    // 1000 above is written out.
    EXPECT_EQ(plain(money->getChild<rt::TextField>("rmbTxt")), "123" + logintest::msg(1072));
    PlayerData::setGold(20);
    EXPECT_EQ(plain(money->getChild<rt::TextField>("goldTxt")), "20");
}

TEST_F(BagFrameTest, TabsSwitchPanelsAndEveryOpeningReturnsToTheRolePanel) {
    open();
    tapTab("attrbuteBtn");
    EXPECT_EQ(frame->selectedPanel(), "attr");
    EXPECT_TRUE(frame->attrbuteFrame()->skin()->parent());
    EXPECT_FALSE(frame->roleFrame()->skin()->parent());
    tapTab("attrbuteBtn");  // the panel shown: nothing changes
    EXPECT_EQ(frame->selectedPanel(), "attr");
    // Hiding keeps the same window object, so the panel chosen before has to be dropped when it is
    // shown again.
    frame->hide();
    frame->show();
    EXPECT_EQ(frame->selectedPanel(), "role");
    EXPECT_EQ(oks, 2);
    // The realm panel is reached by a request even with its tab absent.
    frame->showOtherFrame("realm");
    EXPECT_EQ(frame->selectedPanel(), "realm");
}

TEST_F(BagFrameTest, ARequestMadeWhileTheSkinLoadsIsAppliedOnceShown) {
    frame = std::make_shared<BagFrame>(host);
    // Asked before the skin exists, which is why open() is not used here: it would finish the load
    // first. The request has to be kept until the panels can be shown.
    frame->showOtherFrame("attr");
    rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
    frames(2);
    EXPECT_EQ(frame->selectedPanel(), "attr");
}

TEST_F(BagFrameTest, TheRealmTabComesWhenItsFunctionOpens) {
    open();
    // The flag goes in before the event, so that a listener reading FunOpenData finds the function
    // open.
    FunOpenData::data[BagFrame::REALM_FUN] = true;
    EventManager::dispatchEvent(FunOpenData::OPEN, BagFrame::REALM_FUN);
    EXPECT_TRUE(frame->skin()->getChildByName("realmBtn"));
}

TEST_F(BagFrameTest, TheAttributeLinesAreWrittenAtEveryShow) {
    open();
    tapTab("attrbuteBtn");
    auto block = frame->attrbuteFrame()->skin()->getChild<rt::TextField>("blockTxt");
    ASSERT_TRUE(block);
    EXPECT_NE(block->text().find("0%"), std::string::npos) << block->text();
    EXPECT_NE(AttrbuteFrame::lineText(9).find(">0</font>%"), std::string::npos);
}

TEST_F(BagFrameTest, ACellsScreenPointIsOnItsPage) {
    open();
    BagData::inBagItem(record(ORE, 99 * 40), true);  // enough stacks to spill into later pages
    // Index 37 is cell 5 of page 2, as 37 = 2 * 16 + 5. In rows of four that is the second column
    // of the second row, one step of 101 along both axes from the page's first cell.
    const rt::Point p = ItemFrame::dataIndexToXY(37);
    EXPECT_EQ(p.x, 101 + (StageManager::width >> 1) + 48);
    EXPECT_EQ(p.y, 101 + (StageManager::height >> 1) - 211);
    // Asking for the point also turns the grid to that page; tapLock relies on this.
    EXPECT_EQ(frame->itemFrame()->page(), 2);
}

// The help button's glow, remembered per role under the window's skin class.
TEST_F(BagFrameTest, TheHelpGlowShowsAtTheRolesFirstOpeningAndGoesOnHelp) {
    LoginData::isLoginOver = true;
    LoginData::uid = 45;
    // The light may be absent or merely detached; both count as not glowing.
    const auto glow = [&] {
        const auto& light = frame->helpLight();
        return light && light->parent() == frame->skin().get();
    };
    // A store of this test's own: nothing remembered yet.
    rt::Folders::setStorage(dir.path() / "glow-storage");
    // Reset after the folder is changed, so that nothing read from an earlier store answers for
    // the new one.
    DataManager::reset();
    ASSERT_TRUE(DataManager::readSharedObj(BagFrame::SKIN).isNullish());
    open();
    EXPECT_TRUE(glow());
    // The false is stored at the opening itself, before help is tapped. The strict comparison
    // tells it from a missing value.
    EXPECT_TRUE(DataManager::readSharedObj(BagFrame::SKIN).strictEquals(false));
    tapPart(frame->touch(), frame->skin()->getChildByName("helpBtn"));
    EXPECT_FALSE(glow());
    // Later openings read the stored false.
    frame->hide();
    frame->show();
    EXPECT_FALSE(glow());

    // A true stored under the key glows again.
    frame->hide();
    // Written while the window is hidden, because the stored value is consulted when it is shown.
    DataManager::writeSharedObj(BagFrame::SKIN, true);
    frame->show();
    EXPECT_TRUE(glow());
}

// Covers the opening of a locked row: a tap on a lock, the questions it raises, the request under
// the busy indicator and the reply that enlarges the bag.
class OpenRowTest : public BagFrameTest {
protected:
    void SetUp() override {
        BagFrameTest::SetUp();
        // Of the open requests only the recharge window's is recorded, while a close is recorded
        // whatever its value, so the list shows their order.
        EventManager::addEventListener(ActiveLayer::OPEN, rt::listener([this](const rt::Value& v) {
                                           if (v.native<FrameClass>() == FrameClass::of<VipFrame>())
                                               frameEvents.push_back("open recharge");
                                       }));
        EventManager::addEventListener(
            ActiveLayer::CLOSE, rt::listener([this](const rt::Value&) { frameEvents.push_back("close"); }));
        // The frames lie under the dialogs, as on the game's screen.
        stage->addChildAt(host, 0);
        open();
    }
    // A tap on the lock of the first locked cell (32 on a bag of 32), as the
    // grid's recogniser reports it.
    void tapLock() {
        // The size is also the index of the first locked cell: 32 on a bag of 32.
        const int index = BagData::maxNum;
        ASSERT_TRUE(BagData::isFalse(index));
        // Called for its side effect: it turns the grid to the page of the lock, which could not
        // be tapped otherwise.
        ItemFrame::dataIndexToXY(index);
        const auto& list = frame->itemFrame()->list();
        for (const auto& tile : list->tileList) {
            auto page = std::dynamic_pointer_cast<ItemFrameTile>(tile);
            // Index 32 lies on page 32 / 16 = 2; other pages, and tiles that are no pages, are
            // passed over.
            if (!page || page->page() != index / BagData::PAGE_SIZE) continue;
            auto skin = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(page->skin);
            ASSERT_TRUE(skin);
            // Icon and lock share this name, icon_0 for index 32, so the children are walked and
            // told apart by type; a lookup by name would yield just one of them.
            const std::string name = "icon_" + std::to_string(index % BagData::PAGE_SIZE);
            for (int i = 0; i < skin->numChildren(); ++i) {
                auto part = skin->getChildAt(i);
                // The lock, not the icon: the one that takes the tap.
                if (part->name() == name && !std::dynamic_pointer_cast<ItemIcon>(part))
                    return tapPart(frame->itemFrame()->touch(), part);
            }
        }
        // Reached only when no page held a matching lock, as a found one returns from inside the
        // loop.
        FAIL() << "no lock on show";
    }
    // The box has to be ticked before the OK, which ends the dialog. OK goes through a real tap,
    // cancel through a direct call.
    void answer(bool ok, bool tickBox = false) {
        ASSERT_TRUE(NormalWarn::isShowing());
        const auto& warn = NormalWarn::instance();
        if (tickBox) {
            ASSERT_TRUE(warn->notPromptBtn);
            tapOnPart(warn->notPromptBtn);
        }
        if (ok) return tapOnPart(warn->trueBtn);
        NormalWarn::clickFalseBtn();
    }
    void tapOnPart(const std::shared_ptr<rt::DisplayObject>& part) {
        ASSERT_TRUE(part && part->stage());
        // Bounds taken relative to the stage give the tap point in stage pixels, wherever the part
        // is nested.
        const auto box = part->getBounds(stage.get());
        tapOn(*stage, box.x + box.width / 2, box.y + box.height / 2);
    }
    // Stands in for the server's answer. The payload is the same every time, yet the bag goes from
    // 32 to 36, 36 to 40 and 108 to 112: a successful reply adds one row of four cells.
    void replyRow() {
        EventManager::dispatchEvent(BagPack::eventOf(BagPack::OPEN_NUM), rt::Json::parse("[0,40]").value());
    }
    // Reads the price at the time of the call, so it belongs before the reply that adds a row.
    std::string priceQuestion() const {
        return logintest::msg(428) + std::to_string(BagData::getOpenRmb()) + logintest::msg(677);
    }
    std::string rechargeQuestion() const { return logintest::msg(99995) + "，" + logintest::msg(430); }

    // The frame host's requests heard, in order.
    std::vector<std::string> frameEvents;
};

TEST_F(OpenRowTest, ALockAsksThePriceAndTheConfirmedRowIsOpenedUnderTheBusyIndicator) {
    tapLock();
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_EQ(NormalWarn::text(), priceQuestion());
    EXPECT_TRUE(NormalWarn::hasOk());
    EXPECT_TRUE(NormalWarn::hasCancel());
    answer(false);
    EXPECT_FALSE(SmallLoading::isShow());
    // Cancelling neither sends a request nor changes whether the price is asked.
    EXPECT_FALSE(ItemFrame::isNotPrompt);

    tapLock();
    answer(true);
    EXPECT_FALSE(ItemFrame::isNotPrompt);
    // The indicator stays up from the OK until the reply, and the size changes only with the
    // reply.
    EXPECT_TRUE(SmallLoading::isShow());
    replyRow();
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_EQ(BagData::maxNum, 36);
    // The box was left: the next lock asks again.
    tapLock();
    EXPECT_TRUE(NormalWarn::isShowing());
}

TEST_F(OpenRowTest, TheTickedBoxSkipsThePriceButNotTheIngotTest) {
    tapLock();
    answer(true, true);
    // The tick is kept in a static of ItemFrame, so it outlasts the dialog and applies to later
    // locks.
    EXPECT_TRUE(ItemFrame::isNotPrompt);
    replyRow();
    EXPECT_EQ(BagData::maxNum, 36);

    tapLock();
    EXPECT_FALSE(NormalWarn::isShowing());
    EXPECT_TRUE(SmallLoading::isShow());
    replyRow();
    EXPECT_EQ(BagData::maxNum, 40);

    // One ingot short of the current price, read after two rows were opened. The tick skips the
    // price question, but the ingots are still tested and the recharge question comes up.
    PlayerData::setRmb(BagData::getOpenRmb() - 1);
    tapLock();
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_EQ(NormalWarn::text(), rechargeQuestion());
    EXPECT_FALSE(SmallLoading::isShow());
}

// Short of ingots: the recharge question has no box; its OK leaves the bag
// for the recharge window, its cancel does nothing.
TEST_F(OpenRowTest, TooFewIngotsOfferTheRechargeWindow) {
    PlayerData::setRmb(BagData::getOpenRmb() - 1);
    tapLock();
    // The price is asked even when the ingots fall short; the test comes on its OK and brings the
    // second question.
    answer(true);
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_EQ(NormalWarn::text(), rechargeQuestion());
    EXPECT_FALSE(NormalWarn::instance()->notPromptBtn && NormalWarn::instance()->notPromptBtn->parent());
    answer(false);
    EXPECT_TRUE(frameEvents.empty());

    tapLock();
    answer(true);
    // The first OK accepts the price, this one the recharge.
    answer(true);
    // The bag closes, then the recharge window opens (which, not built yet,
    // may close itself again).
    ASSERT_GE(frameEvents.size(), 2u);
    // The order matters: the bag must have closed before the recharge window is requested.
    EXPECT_EQ(frameEvents[0], "close");
    EXPECT_EQ(frameEvents[1], "open recharge");
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_EQ(BagData::maxNum, 32);
}

// A bag-extension volume opens a row without a word until the cap.
TEST_F(OpenRowTest, AnExtensionVolumeOpensARowWithoutADialogUpToTheCap) {
    // The volume needs its table row before a record of it enters the bag, as the ore does in
    // SetUp.
    auto row = std::make_shared<ItemTableVO>();
    row->id = ItemData::BAG_EXTEND_VOLUME;
    row->maxNum = 99;
    ItemTable::data[row->id] = row;
    // One row below the cap: 108 + 4 = 112, so the first tap still opens a row and the second
    // meets the cap.
    BagData::setSize(108);
    BagData::inBagItem(record(ItemData::BAG_EXTEND_VOLUME, 1), true);
    // Shown again so that the grid is drawn for the new size and the volume.
    frame->hide();
    frame->show();
    tapLock();
    EXPECT_FALSE(NormalWarn::isShowing());
    EXPECT_TRUE(SmallLoading::isShow());
    replyRow();
    EXPECT_EQ(BagData::maxNum, 112);
    // At the cap the tap ends in a toast, with no question and no request.
    tapLock();
    EXPECT_FALSE(NormalWarn::isShowing());
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_EQ(lastToast(), logintest::msg(678));
}

}  // namespace
