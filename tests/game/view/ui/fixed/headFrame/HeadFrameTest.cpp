// The head frame over the world with its own skin: the money texts, the
// bars and the VIP frame, and the vitality purchase: the day's allowance by
// VIP level, a full bar, the price of the day's next purchase, the
// don't-ask-again answer, too few ingots, the reply and a reply that never
// comes.
#include "game/view/ui/fixed/headFrame/HeadFrame.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "../../../ViewFixture.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/VipData.h"
#include "game/data/table/BuyVitTbale.h"
#include "game/data/table/VipTable.h"
#include "game/server/pack/AttrPack.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/headFrame/VitTips.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

std::string readAsset(const char* name) {
    std::ifstream in(std::string(TOVAN_SOURCE_DIR "/assets/ui/") + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class HeadFrameTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        writeSkin(HeadFrame::skinUrl(), readAsset("headFrame.skn"));
        QvTween::reset();
        HeadFrame::isNotPrompt = false;
        stage = worldStage();
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        frame = UiLayer::instance->fixedLayer->headFrame;
        ASSERT_TRUE(frame && frame->skin());
        // Allowance: 2 a day, 3 more at VIP 3; prices 10, 20, 40.
        for (int lv : {0, 3}) {
            auto row = std::make_shared<VipTableVO>();
            row->lv = lv;
            row->vitBuy = lv == 0 ? 2 : 3;
            VipTable::data[lv] = row;
        }
        int price = 10;
        for (int n : {1, 2, 3}) {
            auto row = std::make_shared<BuyVitTableVO>();
            row->rmb = price;
            price *= 2;
            BuyVitTbale::data[n] = row;
        }
        PlayerData::setVitTime(TimeUtils::getTime());
        PlayerData::setVit(50);
        PlayerData::setRmb(100);
        PlayerData::setBuyVitNum(0);
        VipData::lv = 0;
    }
    void TearDown() override {
        VipTable::data.clear();
        BuyVitTbale::data.clear();
        VipData::lv = 0;
        HeadFrame::isNotPrompt = false;
        ViewFixture::TearDown();
    }
    std::string text(std::string_view part) const {
        auto field = frame->skin()->getChild<rt::TextField>(part);
        return field ? field->text() : "-";
    }
    static std::string lastToast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }
    // A tap on the buy button, in the skin at (270, 36), 22 x 22.
    void tapBuy() { tapOn(*stage, 281, 47); }
    static void reply(std::string_view json) {
        rt::ByteArray bytes(json);
        AttrPack::recvData(AttrPack::BUY_VIT, bytes);
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<HeadFrame> frame;
};

TEST_F(HeadFrameTest, ShowCatchesUpOnEveryDisplay) {
    PlayerData::setGold(1000000);
    PlayerData::setLearn(999999);
    PlayerData::setRmb(150000000);
    PlayerData::setLv(12);
    VipData::lv = 3;
    frame->show();
    EXPECT_EQ(text("goldTxt"), "100" + LanguageConfig::getMsg(1072));
    EXPECT_EQ(text("learnTxt"), "999999");
    EXPECT_EQ(text("rmbTxt"), "1" + LanguageConfig::getMsg(1073));
    EXPECT_EQ(text("lvTxt"), "12");
    auto vipMc =
        frame->skin()->getChild<rt::DisplayObjectContainer>("vipBtn")->getChild<rt::MovieClip>("vipMc");
    EXPECT_EQ(vipMc->currentFrame(), 4);
    auto vitTxt =
        frame->skin()->getChild<rt::DisplayObjectContainer>("vitBer")->getChild<rt::TextField>("txt");
    EXPECT_EQ(vitTxt->text(), "50/" + std::to_string(PlayerData::maxVit()));

    // Hidden, it stops following; shown again, it catches up.
    frame->hide();
    PlayerData::setLv(13);
    EXPECT_EQ(text("lvTxt"), "12");
    frame->show();
    EXPECT_EQ(text("lvTxt"), "13");
}

TEST_F(HeadFrameTest, PurchasesStopAtTheDaysAllowanceAndAtAFullBar) {
    struct Case {
        int vip, bought, vit;
        int toast;  // 0: goes on to the question
    };
    const Case cases[] = {
        {0, 2, 50, 1093}, {0, 1, 50, 0}, {3, 4, 50, 0}, {3, 5, 50, 1093}, {0, 0, 999, 1094}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vip * 100 + c.bought);
        NormalWarn::hide();
        VipData::lv = c.vip;
        PlayerData::setBuyVitNum(c.bought);
        PlayerData::setVit(c.vit);
        tapBuy();
        if (c.toast) {
            EXPECT_EQ(lastToast(), LanguageConfig::getMsg(c.toast));
            EXPECT_FALSE(NormalWarn::isShowing());
        } else {
            EXPECT_TRUE(NormalWarn::isShowing());
            const int price = c.bought == 1 ? 20 : 0;  // row bought + 1; no row 5
            EXPECT_EQ(NormalWarn::text(),
                      LanguageConfig::getMsg(428) + std::to_string(price) + LanguageConfig::getMsg(1095));
        }
    }
}

TEST_F(HeadFrameTest, ADontAskAgainAnswerGoesStraightToTheRequestAndTheReplyEndsTheWait) {
    HeadFrame::isNotPrompt = true;
    tapBuy();
    EXPECT_FALSE(NormalWarn::isShowing());
    EXPECT_EQ(SmallLoading::count(), 1);
    reply("[1]");
    EXPECT_EQ(SmallLoading::count(), 0);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(1096));

    // Too few ingots: the recharge question instead of a request.
    PlayerData::setRmb(5);
    frames(40);  // a later tap, once the toast has gone
    tapBuy();
    EXPECT_EQ(SmallLoading::count(), 0);
    EXPECT_TRUE(NormalWarn::isShowing());
    EXPECT_EQ(NormalWarn::text(), LanguageConfig::getMsg(99995) + "，" + LanguageConfig::getMsg(430));
}

TEST_F(HeadFrameTest, AReplyThatNeverComesEndsTheWaitWithAMessage) {
    HeadFrame::isNotPrompt = true;
    tapBuy();
    EXPECT_EQ(SmallLoading::count(), 1);
    rt::RunLoop::instance().advance(HeadFrame::BUY_TIME_OUT);
    EXPECT_EQ(SmallLoading::count(), 0);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(1111));
    // A late reply changes nothing on the screen.
    reply("[0]");
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(1111));
}

TEST_F(HeadFrameTest, ATapOnEitherBarShowsTheVitalityTipUnderTheVitalityBar) {
    // The HP bar at skin (104, 14), 160 x 18; the vitality bar 24 px lower.
    tapOn(*stage, 184, 23);
    ASSERT_EQ(TipsManager::currentTips(), frame->vitTips());
    EXPECT_EQ(frame->vitTips()->x(), 104 + 10);
    EXPECT_NEAR(frame->vitTips()->y(), 38 + 18 + 10, 1);  // the track's stroke counts
    EXPECT_EQ(frame->vitTips()->buyBtn()->parent(), frame->vitTips().get());

    // The tip's buy button runs the same checks: a full bar only toasts.
    PlayerData::setVit(PlayerData::maxVit());
    rt::Point at = frame->vitTips()->buyBtn()->localToGlobal({5, 5});
    frames(40);
    tapOn(*stage, at.x, at.y);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(1094));
    EXPECT_FALSE(NormalWarn::isShowing());
}

}  // namespace
