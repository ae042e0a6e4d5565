/*
 * Checks how the application starts, from the scale chosen for a screen to the moment the login
 * views take over. The fixture builds a 1280 x 720 stage with a recording GPU context, and each of
 * its tests constructs Main and runs the loop until UiLayer::instance exists. QvConfig::TYPE
 * selects the path: the Android tests go through joining an archive before the views appear. Main
 * reads static settings, so the platform and the Config folders are assigned before it is
 * constructed, and static state is reset around each test.
 */
#include "game/Main.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/file/QvFile.h"
#include "engine/file/QvfWriter.h"
#include "engine/gpu/DisplayObject3D.h"
#include "engine/load/Load.h"
#include "engine/load/LoadManager.h"
#include "engine/load/LzmaParts.h"
#include "engine/manager/TimeManager.h"
#include "engine/system/QvConfig.h"
#include "engine/system/StageManager.h"
#include "game/Config.h"
#include "game/manager/store/LanguageManager.h"
#include "game/view/ViewFixture.h"
#include "runtime/display/Stage.h"
#include "runtime/gpu/RecordingContext3D.h"

namespace {

// The scales agree with the smaller of w / 960 and h / 640 cut down to a quarter step: 1024 x 600
// gives 0.9375 by its height and so 0.75. The logical size is the screen divided by that scale,
// brought to an even number: 1024 / 0.75 = 1365.33 becomes 1366, 854 / 0.75 = 1138.67 becomes
// 1138, and 1281 becomes 1282.
TEST(MainScreenTest, ScaleAndLogicalSize) {
    struct Case {
        int w, h;
        double scale;
        int width, height;
    } cases[] = {
        {960, 640, 1, 960, 640},     {1280, 720, 1, 1280, 720},    {1920, 1080, 1.5, 1280, 720},
        {854, 480, 0.75, 1138, 640}, {1024, 600, 0.75, 1366, 800}, {2048, 1536, 2, 1024, 768},
        {480, 320, 0.5, 960, 640},   {1281, 721, 1, 1282, 722},
    };
    for (const Case& c : cases) {
        Main::Screen s = Main::screenFor(c.w, c.h);
        // Exact comparison of doubles works here because multiples of 0.25 have an exact binary
        // form.
        EXPECT_EQ(s.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(s.width, c.width) << c.w << "x" << c.h;
        EXPECT_EQ(s.height, c.height) << c.w << "x" << c.h;
    }
    // A screen smaller than a quarter of the design size keeps a usable scale.
    EXPECT_EQ(Main::screenFor(100, 60).scale, 0.25);
}

class MainTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        rt::Folders::setStorage(dir.path() / "storage");
        // Main::needUn and Main::maxAll are static, so values left by an earlier start would
        // otherwise show up in the next test.
        Main::reset();
        LanguageManager::reset();
        TimeManager::reset();
        DisplayObject3D::resetRenderer();
        // The desktop is the default; the Android tests replace it in their first statements,
        // before Main exists.
        QvConfig::TYPE = std::string(QvConfig::WIN);
        stage = std::make_shared<rt::Stage>(1280, 720);
        context = rt::gpu::RecordingContext3D::create();
        stage->setContext3D(context);
    }
    void TearDown() override {
        Main::reset();
        DisplayObject3D::resetRenderer();
        ViewFixture::TearDown();
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::gpu::RecordingContext3D> context;
};

TEST_F(MainTest, StartsTheServicesThenTheGpuThenHandsOverToTheViews) {
    std::vector<std::string> seen;
    // The listeners are added before Main is constructed, so an event raised during construction
    // is recorded too.
    for (std::string_view type : {LanguageManager::LANGUAGE_COMPLETE, DisplayObject3D::CREATE_3D}) {
        EventManager::addEventListener(
            type, rt::listener([&seen, type](const rt::Value&) { seen.emplace_back(type); }));
    }
    int frames = 0;
    EventManager::addEventListener(rt::Event::ENTER_FRAME,
                                   rt::listener([&frames](const rt::Value&) { ++frames; }));

    auto main = std::make_shared<Main>(stage);
    EXPECT_EQ(StageManager::stage, stage);
    // The start continues on the run loop after the constructor returns, so the loop has to run
    // before the views can be checked.
    rt::RunLoop::instance().runUntil([] { return UiLayer::instance != nullptr; });
    ASSERT_TRUE(UiLayer::instance);

    // The order matters as much as the events: the language is ready before the 3D context is
    // announced.
    EXPECT_EQ(seen, (std::vector<std::string>{"language_complete", "create_3d"}));
    // A desktop window of 1280 x 720 is its own logical size at scale 1.
    EXPECT_EQ(StageManager::width, 1280);
    EXPECT_EQ(StageManager::height, 720);
    EXPECT_EQ(ViewManager::ALL_LAYER->scaleX(), 1);
    ASSERT_GT(stage->numChildren(), 0);
    EXPECT_EQ(stage->getChildAt(0), ViewManager::ALL_LAYER);

    // From the GPU gate on, every display frame reaches the hub once.
    int before = frames;
    stage->advanceFrame();
    stage->advanceFrame();
    EXPECT_EQ(frames, before + 2);
}

TEST_F(MainTest, ADesktopResizeScalesTheScreenAgain) {
    auto main = std::make_shared<Main>(stage);
    rt::RunLoop::instance().runUntil([] { return UiLayer::instance != nullptr; });
    // 1920 / 1.5 = 1280 and 1080 / 1.5 = 720, so the logical size stays the same and the layer's
    // scale alone shows that the resize was handled.
    stage->setStageSize(1920, 1080);  // the stage reports the resize itself
    EXPECT_EQ(ViewManager::ALL_LAYER->scaleX(), 1.5);
    EXPECT_EQ(StageManager::width, 1280);
    EXPECT_EQ(StageManager::height, 720);
}

TEST_F(MainTest, AnAndroidJoinThatYieldsNoArchiveIsNotRecordedAsDone) {
    // No parts anywhere: both joins end at once, neither archive opens, so
    // the version is not recorded and the next start tries again.
    QvConfig::TYPE = std::string(QvConfig::ANDROID);
    Config::NO_MUST_URL = (dir.path() / "storage").string() + "/";
    Config::NO_MUST_URL_2 = (dir.path() / "documents").string() + "/";
    // Both folders exist but are empty, so the join fails for want of parts and not for want of a
    // place to write.
    rt::fs::makeFolders(dir.path() / "storage");
    rt::fs::makeFolders(dir.path() / "documents");
    std::vector<std::string> seen;
    for (std::string_view type : {Main::LOGIN_SHOW, Main::DEL_BG, Main::UN_ZIP_OVER}) {
        EventManager::addEventListener(
            type, rt::listener([&seen, type](const rt::Value&) { seen.emplace_back(type); }));
    }

    auto main = std::make_shared<Main>(stage);
    // Stops once the progress display is ready, which leaves a moment to check that the views are
    // still waiting for the join.
    rt::RunLoop::instance().runUntil([] { return BigProgress::initOver; });
    EXPECT_TRUE(Main::needUn);
    EXPECT_FALSE(UiLayer::instance);  // the join comes first, a second or two later
    rt::RunLoop::instance().advance(2500);
    rt::RunLoop::instance().runUntil([] { return UiLayer::instance != nullptr; });

    // The login screens announce their own showing once they are up.
    EXPECT_EQ(seen, (std::vector<std::string>{"main_login_login_show", "MAIN_DEL_BG", "Main_UN_ZIP_OVER",
                                              "main_login_login_show"}));
    // A failed join does not hold up the login, but it leaves both marks as they were: needUn
    // stays true and no version is stored.
    EXPECT_TRUE(Main::needUn);
    EXPECT_TRUE(DataManager::readSharedObj(Main::UN_ASSET, true).isNull());
    EXPECT_FALSE(BigProgress::isShow());
    // The folder settings are static and the fixture does not clear them, so the test does.
    Config::NO_MUST_URL.clear();
    Config::NO_MUST_URL_2.clear();
}

TEST_F(MainTest, AnAndroidJoinOfThePackagedPartsRegistersTheArchiveAndRecordsTheVersion) {
    QvConfig::TYPE = std::string(QvConfig::ANDROID);
    Config::NO_MUST_URL = (dir.path() / "storage").string() + "/";
    Config::NO_MUST_URL_2 = (dir.path() / "documents").string() + "/";
    rt::fs::makeFolders(dir.path() / "storage");
    rt::fs::makeFolders(dir.path() / "documents");
    LoadManager::setLoadClass<Load, QvFile>();
    // The required archive, packaged as two LZMA parts; no optional parts.
    QvfWriter writer;
    ASSERT_TRUE(writer.add("ui/hello.txt", std::string_view("joined")));
    std::vector<uint8_t> archive = writer.bytes().value();
    // The cut falls at a byte count and not at an entry, so the archive opens only when both parts
    // are joined in order. With an odd size the second part is one byte longer: 101 bytes split
    // into 50 and 51.
    size_t half = archive.size() / 2;
    std::vector<uint8_t> first(archive.begin(), archive.begin() + static_cast<std::ptrdiff_t>(half));
    std::vector<uint8_t> second(archive.begin() + static_cast<std::ptrdiff_t>(half), archive.end());
    // Each half is compressed by itself, and the part numbers in the file names start at 1.
    ASSERT_TRUE(rt::fs::writeAtomic(dir.path() / "install/lzma/asset1.7z", lzmaparts::compress(first)));
    ASSERT_TRUE(rt::fs::writeAtomic(dir.path() / "install/lzma/asset2.7z", lzmaparts::compress(second)));

    auto main = std::make_shared<Main>(stage);
    rt::RunLoop::instance().runUntil([] { return BigProgress::initOver; });
    rt::RunLoop::instance().advance(2500);
    rt::RunLoop::instance().runUntil([] { return UiLayer::instance != nullptr; });

    // With no optional parts, the total to unpack equals the count for the required ones.
    EXPECT_EQ(Main::maxAll, Main::maxLzma);
    EXPECT_FALSE(Main::needUn);
    // The record holds the version text itself, not a plain flag.
    EXPECT_EQ(DataManager::readSharedObj(Main::UN_ASSET, true).toString(), Config::ASSET_VERSION);
    EXPECT_TRUE(rt::fs::exists(dir.path() / "storage/asset.qvf"));
    Config::NO_MUST_URL.clear();
    Config::NO_MUST_URL_2.clear();
    // This test registered its own loader classes, so it also takes them out again.
    LoadManager::reset();
}

}  // namespace
