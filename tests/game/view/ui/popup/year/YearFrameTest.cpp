// The year gift popup's look and its two refusals, by the packs taken today
// and the ingots held: the free pack, a price the player can pay, a price
// beyond the ingots (red, dimmed, the recharge question) and the day's end.
#include "game/view/ui/popup/year/YearFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../../ViewFixture.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/UiClasses.h"
#include "engine/ui/message/TxtMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/player/OnlinePrizeData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/tableVO/ItemTableVO.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/display/MovieClip.h"
#include "runtime/io/FileSystem.h"
#include "runtime/text/TextField.h"

namespace {

class YearFrameTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // The skin's buttons are made as TouchBtn, as start-up has it.
        UiClasses::registerAll();
        auto text = rt::fs::readAll(TOVAN_SOURCE_DIR "/assets/ui/year.skn");
        // A missing skin stops the set-up here, before the bytes are used.
        ASSERT_TRUE(text);
        writeSkin(YearFrame::skinUrl(), std::string(text.value().begin(), text.value().end()));
        stage = worldStage();
        // Messages are started afresh on this test's layer, so toast() can't return a text left by
        // an earlier test.
        Message::reset();
        Message::init(ViewManager::ALL_LAYER);
        gift = std::make_shared<ItemTableVO>();
        gift->id = YearFrame::GIFT_ITEM;
        gift->name = "跨年礼包";
        gift->quality = 4;
        gift->txt = "打开可获得跨年好礼";
        ItemTable::data[gift->id] = gift;
    }
    void TearDown() override {
        ItemTable::data.erase(YearFrame::GIFT_ITEM);
        OnlinePrizeData::overYearPrizeData = rt::Value::array();
        // A recharge question still open would make the next test's isShowing() true from the
        // start.
        NormalWarn::reset();
        ViewFixture::TearDown();
    }
    std::shared_ptr<YearFrame> open(int taken, int rmb) {
        ItemTable::data[YearFrame::GIFT_ITEM] = gift;
        // The first element is the number of packs taken today. It and the ingots are set before
        // the popup is shown, as its look depends on both.
        OnlinePrizeData::overYearPrizeData = rt::Value::array({taken});
        PlayerData::setRmb(rmb);
        auto frame = std::dynamic_pointer_cast<YearFrame>(PopupLayer::show(FrameClass::of<YearFrame>()));
        rt::RunLoop::instance().runUntil([&] { return frame && frame->skin(); });
        // Shown once more now that the skin is in, so the popup draws the values set above. The
        // loading cover is then removed, so that it can't stand between a tap and the popup.
        frame->show();
        SmallLoading::hideAll();
        frames(1);
        return frame;
    }
    // Passes a null container on as a null result, so lookups can be nested and a missing part
    // ends in a failed check, not a crash.
    template <typename T>
    static std::shared_ptr<T> part(const std::shared_ptr<rt::DisplayObjectContainer>& in, const char* name) {
        return in ? in->getChild<T>(name) : nullptr;
    }
    // Names the missing field in its result, so a failed comparison says which part of the skin
    // was not found.
    static std::string textOf(const std::shared_ptr<rt::DisplayObjectContainer>& in, const char* name) {
        auto field = part<rt::TextField>(in, name);
        return field ? field->text() : "(no " + std::string(name) + ")";
    }
    static std::string toast() {
        return Message::txtMessage() ? Message::txtMessage()->text() : std::string();
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<ItemTableVO> gift;
};

TEST_F(YearFrameTest, ThePackOnOfferFollowsThePacksTakenAndTheIngotsHeld) {
    // A price of "" expects an empty price text, and a colour of 0 means that the colour is not
    // checked.
    struct Case {
        int taken, rmb;
        int frame;
        std::string price;
        uint32_t color;
        bool dimmed;
    };
    // The price depends on the packs taken: 5 after one, 20 after three, 30 after four. With 15
    // ingots 20 is too much, so it turns red and dims; 30 ingots for a price of 30 are just
    // enough. After five packs there is no price left, and 100 ingots change nothing.
    const Case cases[] = {
        {0, 0, 1, "", 0, false},
        {1, 100, 2, "5", YearFrame::PRICE_COLOR, false},
        {3, 15, 2, "20", YearFrame::SHORT_COLOR, true},
        {4, 30, 2, "30", YearFrame::PRICE_COLOR, false},
        {5, 100, 2, "", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("taken " + std::to_string(c.taken) + ", ingots " + std::to_string(c.rmb));
        auto frame = open(c.taken, c.rmb);
        ASSERT_TRUE(frame && frame->skin());
        auto gift = part<rt::DisplayObjectContainer>(frame->skin(), "prizeMc1");
        ASSERT_TRUE(gift);
        // The number shown is what is left for today, so it goes down as the packs taken go up.
        EXPECT_EQ(textOf(part<rt::DisplayObjectContainer>(gift, "numMc"), "txt"),
                  std::to_string(YearFrame::PRIZE_TOTAL_NUM - c.taken));
        EXPECT_EQ(textOf(gift, "nameTxt"), "跨年礼包");
        auto btnMc = part<rt::MovieClip>(frame->skin(), "btnMc");
        ASSERT_TRUE(btnMc);
        EXPECT_EQ(btnMc->currentFrame(), c.frame);
        // Price and buy button are looked up only on frame 2; the free pack's frame 1 is not
        // checked for them.
        if (c.frame == 2) {
            auto price = part<rt::TextField>(btnMc, "rmbTxt");
            auto buy = part<TouchBtn>(btnMc, "buyBtn");
            ASSERT_TRUE(price && buy);
            EXPECT_EQ(price->text(), c.price);
            if (c.color) EXPECT_EQ(price->textColor(), c.color);
            EXPECT_EQ(buy->disable(), c.dimmed);
        }
        // Closed after each row, so the next one opens with its own numbers.
        PopupLayer::hide(FrameClass::of<YearFrame>());
    }
}

TEST_F(YearFrameTest, AShortPurseAsksToRechargeAndTheDaysEndRefuses) {
    // After three packs the price is 20, so 15 ingots fall 5 short.
    auto frame = open(3, 15);
    auto buy = part<TouchBtn>(part<rt::MovieClip>(frame->skin(), "btnMc"), "buyBtn");
    ASSERT_TRUE(buy);
    // The box is in stage coordinates because the tap is sent to the stage, at the button's
    // middle.
    auto box = buy->getBounds(stage.get());
    tapOn(*stage, box.x + box.width / 2, box.y + box.height / 2);
    // The button is dimmed in this state but must still take the tap, or the player would never be
    // asked to recharge.
    EXPECT_TRUE(NormalWarn::isShowing());
    // Cleared before the second half, whose last check is that no such question appears.
    NormalWarn::reset();
    PopupLayer::hide(FrameClass::of<YearFrame>());

    frame = open(5, 100);
    // Fetched again after reopening, so that the tap goes to the button now on display.
    buy = part<TouchBtn>(part<rt::MovieClip>(frame->skin(), "btnMc"), "buyBtn");
    ASSERT_TRUE(buy);
    box = buy->getBounds(stage.get());
    tapOn(*stage, box.x + box.width / 2, box.y + box.height / 2);
    // With 100 ingots money is not the obstacle: the day's limit is reported as a passing message,
    // without the recharge question.
    EXPECT_EQ(toast(), LanguageConfig::getMsg(YearFrame::MSG_DAY_LIMIT));
    EXPECT_FALSE(NormalWarn::isShowing());
}

}  // namespace
