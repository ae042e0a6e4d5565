// What the screens do when the models raise their requests: each model
// event reaches the screen that used to be called directly, at once.
#include "game/view/info/ModelReactions.h"

#include <string>
#include <vector>

#include "../ViewFixture.h"
#include "engine/event/EventManager.h"
#include "game/data/answer/AnswerData.h"
#include "game/data/escort/EscortData.h"
#include "game/data/system/BusyIndicator.h"
#include "game/data/ticket/TicketData.h"
#include "game/manager/registry/FeatureModels.h"
#include "game/manager/store/DataManager.h"
#include "game/view/ticket/TicketMainFrame.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/escort/EscortFrame.h"
#include "game/view/ui/popup/systemFrame/musicFrame/MusicData.h"
#include "game/view/ui/progress/SmallLoading.h"

namespace viewtest {
namespace {

// Each test raises an event through EventManager or a call on BusyIndicator, then reads the static
// state of the screens side. Nothing here calls a screen to make it open, close or show.
class ModelReactionsTest : public ViewFixture {
protected:
    // MusicData is reset through a static call, so what a test leaves in it would outlast the
    // fixture object. It is cleared here before the base class takes down the rest.
    void TearDown() override {
        MusicData::reset();
        ViewFixture::TearDown();
    }
};

TEST_F(ModelReactionsTest, TheBusyIndicatorCountsTheModelsShowsAndHides) {
    BusyIndicator::show(0);
    BusyIndicator::show(0.5);
    // Shows are counted, not merged: two shows need two hides. The second show asks for 0.5, yet
    // the alpha stays at the 0 of the first.
    EXPECT_EQ(SmallLoading::count(), 2);
    // The backdrop keeps the alpha of the show that began the busy period.
    EXPECT_EQ(SmallLoading::alpha(), 0);
    BusyIndicator::hide();
    EXPECT_EQ(SmallLoading::count(), 1);
    BusyIndicator::hide();
    EXPECT_FALSE(SmallLoading::isShow());
}

TEST_F(ModelReactionsTest, TheModelsWindowsOpenAndTheFrameClosesAtTheirEvents) {
    // Both listeners write into one list, so the final check also proves the order. The OPEN
    // listener adds an entry for TicketMainFrame only, so opening the escort frame leaves no trace
    // here.
    std::vector<std::string> heard;
    EventManager::addEventListener(ActiveLayer::CLOSE,
                                   rt::listener([&](const rt::Value&) { heard.push_back("close"); }));
    EventManager::addEventListener(ActiveLayer::OPEN, rt::listener([&](const rt::Value& cls) {
                                       if (cls.native<FrameClass>() == FrameClass::of<TicketMainFrame>())
                                           heard.push_back("lottery");
                                   }));
    EventManager::dispatchEvent(TicketData::SHOW_TICKET, true);
    std::shared_ptr<FrameClass> opened;
    // Added after the ticket event, so the pointer stays null until the escort event and cannot
    // hold the ticket frame's class.
    EventManager::addEventListener(
        ActiveLayer::OPEN, rt::listener([&](const rt::Value& cls) { opened = cls.native<FrameClass>(); }));
    EventManager::dispatchEvent(EscortData::SHOW_ESCORT, true);
    EXPECT_EQ(opened, FrameClass::of<EscortFrame>());
    EventManager::dispatchEvent(AnswerData::CLOSE_FRAME, true);
    EXPECT_EQ(heard, (std::vector<std::string>{"lottery", "close"}));
}

TEST_F(ModelReactionsTest, TheSoundSettingsJoinTheBarrierAtTheirPlaceAndOnlyWhileHeard) {
    // The count is static and may not start at zero, so it is compared with its value before the
    // event.
    const int before = DataManager::initDataNum();
    EventManager::dispatchEvent(FeatureModels::INIT_VIEW_MODELS, true);
    EXPECT_EQ(DataManager::initDataNum(), before + 1);
    ModelReactions::reset();
    // After the reset neither the event nor the show gets a reaction: the count stays at the one
    // step gained earlier, and the indicator stays hidden.
    EventManager::dispatchEvent(FeatureModels::INIT_VIEW_MODELS, true);
    BusyIndicator::show(0);
    EXPECT_EQ(DataManager::initDataNum(), before + 1);
    EXPECT_FALSE(SmallLoading::isShow());
}

}  // namespace
}  // namespace viewtest
