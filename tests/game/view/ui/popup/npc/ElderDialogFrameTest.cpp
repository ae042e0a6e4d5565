/*
 * Tests the elder dialog's daily task button, which opens the elder window once its function is
 * open, and the static teleport, which asks for a price in silver. The fixture copies the skins to
 * the install folder, builds a 960 by 640 stage and enters the world, because the popup host comes
 * with it. The button test opens the dialog through PopupLayer, waits for the loader, taps and
 * reads which window was asked for. The price is static and set either by a test or by the
 * server's table, so SetUp puts it back to 0.
 */
#include "game/view/ui/popup/npc/ElderDialogFrame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "../../taskEvent/TaskEventFixture.h"
#include "engine/manager/UiLoader.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/UiClasses.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ChatData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/ConsumerCreditTable.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/elder/ElderFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/progress/BigProgress.h"
#include "runtime/codec/Json.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

class ElderDialogFrameTest : public taskeventtest::TaskEventFixture {
protected:
    void SetUp() override {
        TaskEventFixture::SetUp();
        for (const char* skin : {"login.skn", "elder.skn"})
            std::filesystem::copy_file(std::filesystem::path(TOVAN_SOURCE_DIR "/assets/ui") / skin,
                                       dir.path() / "install" / "ui" / skin,
                                       std::filesystem::copy_options::overwrite_existing);
        UiClasses::registerAll(rt::ClassRegistry::instance());
        stage = std::make_shared<rt::Stage>(960, 640);
        StageManager::stage = stage;
        Touch::init(stage);
        initViews();
        enterWorld();  // the popup host comes with the world
        stage->addChild(ViewManager::ALL_LAYER);
        FunOpenData::data.clear();
        ElderDialogFrame::money = 0;
        // Keeps the classes asked for as bare pointers; the test compares them by identity with
        // what FrameClass::of gives.
        EventManager::addEventListener(ActiveLayer::OPEN, rt::listener([this](const rt::Value& cls) {
                                           opened.push_back(cls.native<FrameClass>().get());
                                       }));
    }
    void TearDown() override {
        PopupLayer::hideAll();
        FunOpenData::data.clear();
        TaskEventFixture::TearDown();
    }
    std::shared_ptr<ElderDialogFrame> open() {
        auto dialog =
            std::dynamic_pointer_cast<ElderDialogFrame>(PopupLayer::show(FrameClass::of<ElderDialogFrame>()));
        // The skin is loaded while the loop runs, so the dialog is returned after the loader is
        // idle; a tap before that would find no button.
        EXPECT_TRUE(loop().runUntil([] { return !UiLoader::isLoading(); }));
        frames(1);  // the loading's busy backdrop leaves a frame after its hide
        return dialog;
    }
    void tapPart(const std::shared_ptr<rt::DisplayObject>& part) {
        const auto box = part->getBounds(stage.get());
        tapOn(*stage, box.x + box.width / 2, box.y + box.height / 2);
    }

    // Gives an empty string when no toast is up, so a missing message fails as a text mismatch.
    static std::string lastToast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }

    std::shared_ptr<rt::Stage> stage;
    std::vector<const FrameClass*> opened;
};

TEST_F(ElderDialogFrameTest, TheDailyTasksOpenTheElderWindowOnceTheirFunctionIsOpen) {
    auto dialog = open();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->skin);
    ASSERT_TRUE(dialog->skin->parent());
    auto btn = dialog->skin->getChild<TouchBtn>("dailyTaskBtn");
    ASSERT_TRUE(btn);
    EXPECT_TRUE(btn->disable());
    // The disabled button has to swallow the tap: no window opens and the dialog stays.
    tapPart(btn);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(dialog->skin->parent());
    FunOpenData::open(ElderDialogFrame::DAILY_TASK_FUN);  // while the dialog is up
    EXPECT_FALSE(btn->disable());
    tapPart(btn);
    EXPECT_EQ(opened, (std::vector<const FrameClass*>{FrameClass::of<ElderFrame>().get()}));
    EXPECT_FALSE(dialog->skin->parent());
}

TEST_F(ElderDialogFrameTest, TheTeleportNeedsAScrollOrTheSilverAndEndsBehindTheLoadingScreen) {
    ElderDialogFrame::money = 500;
    PlayerData::setGold(100);
    int arrived = 0;
    ElderDialogFrame::butterflyTp([&] { ++arrived; });
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_FALSE(BigProgress::isShow());
    // Silver equal to the price is enough. The refused call with 100 started neither screen, so
    // the single arrival counted at the end belongs to this one.
    PlayerData::setGold(500);
    ElderDialogFrame::butterflyTp([&] { ++arrived; });
    // No server here: the teleport ends at its time-out, and the loading
    // screen runs in any case.
    loop().advance(RegData::TRANSPORT_TIME_OUT + 100);
    EXPECT_TRUE(BigProgress::isShow());
    loop().advance(ElderDialogFrame::LOADING_MS + 100);
    EXPECT_FALSE(BigProgress::isShow());
    EXPECT_EQ(arrived, 1);
}

// The price comes with the server's table after login; before it the
// teleport passes the silver test for every player.
TEST_F(ElderDialogFrameTest, TheServersPriceRowGivesTheTeleportItsSilver) {
    PlayerData::setGold(100);
    // The last entry of the row is the price. SetUp left it at 0, so 500 can only have come from
    // this table, and 100 silver then falls short of it.
    ConsumerCreditTable::onTable(rt::Json::parse(R"([[36,"",1,500]])").value());
    EXPECT_EQ(ElderDialogFrame::money, 500);
    EXPECT_FALSE(ElderDialogFrame::butterflyTp());
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(ElderDialogFrame::NO_MEANS_MSG));
    // A table without the row leaves the price as it stands.
    ConsumerCreditTable::onTable(rt::Json::parse(R"([[7,"",1,60]])").value());
    EXPECT_EQ(ElderDialogFrame::money, 500);
    // Both values are static and would be seen by later tests.
    ConsumerCreditTable::data.clear();
    ChatData::WORLD_SPEND = 50;
}

}  // namespace
