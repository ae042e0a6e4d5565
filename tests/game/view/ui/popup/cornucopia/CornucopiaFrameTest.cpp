// The monthly card popup with its own skin on a stage: the button row and
// its line for each state of the card, and the purchase's busy wait.
#include "game/view/ui/popup/cornucopia/CornucopiaFrame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../../ViewFixture.h"
#include "engine/ui/message/TxtMessage.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/reward/CornucopiaData.h"
#include "game/data/table/CornucopiaTable.h"
#include "game/data/table/tableVO/CornucopiaTableVO.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/display/MovieClip.h"

namespace {

constexpr int DAY = CornucopiaData::DAY;
// 09:00 on a day of the game's clock (UTC+8).
constexpr int NOW = 1767225600 + 3600;
// Price of the card and gold of one day; the expected lines below contain them as "30" and "100".
constexpr int COST = 30, DAY_GOLD = 100;

// A startTime of 0 means no card and gives currentCard 0; any other gives 1, the id of the table
// row made in SetUp. Both startTime and claims, the times at which gold was taken, are in seconds
// like NOW.
std::shared_ptr<CornucopiaVO> state(int startTime, std::vector<int> claims, int balance) {
    auto vo = std::make_shared<CornucopiaVO>();
    vo->currentCard = startTime ? 1 : 0;
    vo->startTime = startTime;
    vo->getTimeList = std::move(claims);
    vo->cardMoney = balance;
    return vo;
}

class CornucopiaFrameTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // The skin must be in place before the first open(), which loads it from the install
        // folder.
        std::filesystem::copy_file(std::filesystem::path(TOVAN_SOURCE_DIR "/assets/ui/cornucopia.skn"),
                                   dir.path() / "install" / CornucopiaFrame::skinUrl(),
                                   std::filesystem::copy_options::overwrite_existing);
        stage = worldStage();
        Message::reset();
        // Gives the messages a layer to appear on; toast() reads its text from there.
        Message::init(ViewManager::ALL_LAYER);
        // Server time is in milliseconds and card times are in seconds. The cast comes before the
        // multiplication because 1767229200 x 1000 does not fit in an int.
        TimeUtils::setServerTime(static_cast<double>(NOW) * 1000);
        auto row = std::make_shared<CornucopiaTableVO>();
        row->id = 1;
        row->cardCost = COST;
        row->dayGet = DAY_GOLD;
        CornucopiaTable::data = {{1, row}};
        // No card and no balance: a popup opened without further setup starts on the recharge row.
        CornucopiaData::curCornucopia = state(0, {}, 0);
    }
    void TearDown() override {
        PopupLayer::hideAll();
        CornucopiaTable::data.clear();
        CornucopiaData::curCornucopia = std::make_shared<CornucopiaVO>();
        ViewFixture::TearDown();
    }
    // show() returns the popup while its skin may still be loading, so the loop runs until
    // UiLoader is idle and two frames more. The callers check the skin afterwards, as a failed
    // load would leave it empty.
    std::shared_ptr<CornucopiaFrame> open() {
        auto popup =
            std::dynamic_pointer_cast<CornucopiaFrame>(PopupLayer::show(FrameClass::of<CornucopiaFrame>()));
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        frames(2);
        return popup;
    }
    // The row's button, at the middle of the button clip's first place.
    void tapRowButton() { tapOn(*stage, 480, 320 + 10 + 80 + 24); }
    // Gives an empty text when there is no message, so that a comparison fails instead of reading
    // through null.
    static std::string toast() {
        return Message::txtMessage() ? Message::txtMessage()->text() : std::string();
    }
    static std::string msg(int id) { return LanguageConfig::getMsg(id); }

    std::shared_ptr<rt::Stage> stage;
};

TEST_F(CornucopiaFrameTest, TheButtonRowFollowsTheCardAndTheBalance) {
    struct Case {
        const char* what;
        std::shared_ptr<CornucopiaVO> vo;
        int frame;
        std::string line;
        bool grey;
    };
    // The first number is what the balance lacks: 30 - 0 = 30 here and 30 - 10 = 20 in the next
    // line.
    const std::string recharge30 = msg(1266) + "30" + msg(1254) + "100" + msg(1255) + "30" + msg(1256);
    const std::string recharge20 = msg(1266) + "20" + msg(1254) + "100" + msg(1255) + "30" + msg(1256);
    const std::string buy = msg(1257) + "30" + msg(1258);
    // Frame 1 asks for a recharge, 2 offers the card and 3 the daily gold. On frame 3 the line
    // tells the gold taken so far and the days left: one claim on the first day makes 100 and 29.
    // A start 29 days back makes today the 30th day, which counts as 1 day left until it is
    // claimed; after that the card is over and the balance decides again between frames 1 and 2.
    const Case cases[] = {
        {"never bought, no balance", state(0, {}, 0), 1, recharge30, false},
        {"never bought, balance short", state(0, {}, 10), 1, recharge20, false},
        {"never bought, balance exactly the cost", state(0, {}, COST), 2, buy, false},
        {"bought today, not claimed", state(NOW - 60, {}, 0), 3,
         msg(1253) + "0" + msg(1259) + "30" + msg(1260), false},
        {"bought today, claimed", state(NOW - 60, {NOW - 30}, 0), 3,
         msg(1253) + "100" + msg(1259) + "29" + msg(1260), true},
        {"30th day, claimed", state(NOW - 29 * DAY, {NOW - 30}, 0), 1, recharge30, false},
        {"30th day, not claimed", state(NOW - 29 * DAY, {NOW - 2 * DAY}, 0), 3,
         msg(1253) + "100" + msg(1259) + "1" + msg(1260), false},
        {"ended, balance enough", state(NOW - 31 * DAY, {}, 40), 2, buy, false},
    };
    // One popup stays open for all the cases, so each of them also checks that the update replaces
    // the row left by the case before.
    auto popup = open();
    ASSERT_TRUE(popup && popup->skin && popup->skin->parent());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CornucopiaData::curCornucopia = c.vo;
        // The new state is stored before the event is sent, because the event does not carry it.
        EventManager::dispatchEvent(CornucopiaData::UPDATE_CORNUCOPIA, true);
        EXPECT_EQ(popup->buttonFrame(), c.frame);
        EXPECT_EQ(popup->text(), c.line);
        EXPECT_EQ(popup->balanceMc->visible(), c.vo->cardMoney > 0);
        if (c.frame == 3) {
            // The claim button is looked up on frame 3 alone, the frame on which the clip offers
            // it.
            auto btn = popup->skin->getChild<rt::MovieClip>("btnMc")->getChildByName("getGoldBtn");
            ASSERT_TRUE(btn);
            // The grey look is recognised by a filter on the button. It is expected just after
            // today's claim, when the card runs on but has nothing more to give today.
            EXPECT_EQ(!btn->filters().empty(), c.grey);
        }
    }
}

TEST_F(CornucopiaFrameTest, APurchaseWaitsBehindTheBusyIndicatorForTheNextState) {
    CornucopiaData::curCornucopia = state(0, {}, 10);
    auto popup = open();
    ASSERT_TRUE(popup && popup->skin);
    ASSERT_EQ(popup->buttonFrame(), 1);
    // A short balance is refused on the spot, even from a buy row that an
    // earlier state left showing.
    popup->skin->getChild<rt::MovieClip>("btnMc")->gotoAndStop(2);
    // Gives the clip a frame on the forced buy row before the tap is aimed at its button.
    frames(1);
    tapRowButton();
    // 10 is below the price of 30, so the tap ends in a message and no wait begins, although the
    // row offered the purchase.
    EXPECT_EQ(toast(), msg(CornucopiaFrame::MSG_BALANCE_LOW));
    EXPECT_FALSE(SmallLoading::isShow());

    // A balance of exactly 30 is the smallest that buys the card.
    CornucopiaData::curCornucopia = state(0, {}, COST);
    EventManager::dispatchEvent(CornucopiaData::UPDATE_CORNUCOPIA, true);
    ASSERT_EQ(popup->buttonFrame(), 2);
    tapRowButton();
    EXPECT_TRUE(SmallLoading::isShow());
    // Plays the answer to the purchase: a card that starts now and a balance of 30 - 30 = 0. Its
    // update event takes the busy indicator down and moves the row on to the daily gold.
    CornucopiaData::curCornucopia = state(NOW, {}, 0);
    EventManager::dispatchEvent(CornucopiaData::UPDATE_CORNUCOPIA, true);
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_EQ(popup->buttonFrame(), 3);
}

TEST_F(CornucopiaFrameTest, APurchaseThatNoStateAnswersEndsAtTheTimeOut) {
    // Same start as a purchase that succeeds, but no update event follows the tap, so the wait can
    // end by its time limit alone.
    CornucopiaData::curCornucopia = state(0, {}, COST);
    auto popup = open();
    ASSERT_TRUE(popup && popup->skin);
    ASSERT_EQ(popup->buttonFrame(), 2);
    tapRowButton();
    ASSERT_TRUE(SmallLoading::isShow());
    // The extra 100 ms put the clock clearly past the limit. advance() moves the loop's own time,
    // so the test does not really wait that long.
    rt::RunLoop::instance().advance(BusyReply::TIME_OUT + 100);
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_EQ(toast(), msg(SmallLoading::NO_ANSWER));
}

}  // namespace
