#include "boot/StartBg.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BootFixtures.h"
#include "runtime/display/Loader.h"
#include "runtime/display/Stage.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/io/Folders.h"
#include "runtime/loop/RunLoop.h"
#include "support/world/EngineWorld.h"

namespace {

using namespace bootfixtures;

class StartBgTest : public EngineWorldTest {
protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        stage = std::make_shared<rt::Stage>(960, 640);
        rt::Folders::setInstall(dir / "install");
        put(dir / "install/ui/narrow.png", png(100, 50));
        put(dir / "install/ui/wide.png", png(200, 80));
        put(dir / "install/ui/broken.png", "no picture");
    }

    std::shared_ptr<StartBg> splash(std::vector<std::string> images, bool isFull) {
        return std::make_shared<StartBg>(
            stage.get(), [this] { events.push_back("start"); }, [this] { events.push_back("end"); },
            std::move(images), isFull);
    }
    bool showUp(StartBg& bg) {
        return loop.runUntil([&] { return bg.shown(); }, 1000);
    }

    rt::RunLoop& loop = rt::RunLoop::instance();
    rt::FileTempFolder dir;
    std::shared_ptr<rt::Stage> stage;
    std::vector<std::string> events;
};

TEST_F(StartBgTest, LogosAreCentredInTheirColumnsAndUnreadableOnesLeftOut) {
    auto bg =
        splash({"ui/narrow.png", "ui/broken.png", "ui/missing.png", "../outside.png", "ui/wide.png"}, true);
    // The white is up before any image is read: the first frame is no black one.
    EXPECT_EQ(stage->numChildren(), 1);
    EXPECT_FALSE(bg->shown());
    ASSERT_TRUE(showUp(*bg));
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    ASSERT_EQ(bg->images().size(), 2u);
    const auto& left = bg->images()[0];
    const auto& right = bg->images()[1];
    EXPECT_EQ(left->x(), 190);  // (480 - 100) / 2
    EXPECT_EQ(left->y(), 295);
    EXPECT_EQ(right->x(), 620);  // 480 + (480 - 200) / 2
    EXPECT_EQ(right->y(), 280);
    EXPECT_EQ(left->width(), 100);  // two logos are never stretched
    // The white backdrop lies under the logos, on top of what was there.
    EXPECT_EQ(stage->numChildren(), 3);
    EXPECT_EQ(stage->getChildAt(2), right);

    loop.advance(StartBg::SHOW_MS - 1);
    EXPECT_EQ(events.size(), 1u);
    loop.advance(1);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
    loop.advance(5000);
    EXPECT_EQ(events.size(), 2u);

    bg->hide();
    EXPECT_EQ(stage->numChildren(), 0);
    EXPECT_TRUE(bg->images().empty());
}

TEST_F(StartBgTest, OneFullScreenLogoCoversTheStage) {
    auto bg = splash({"ui/wide.png"}, true);
    ASSERT_TRUE(showUp(*bg));
    ASSERT_EQ(bg->images().size(), 1u);
    const auto& logo = bg->images()[0];
    EXPECT_EQ(logo->x(), 0);
    EXPECT_EQ(logo->y(), 0);
    EXPECT_EQ(logo->width(), 960);
    EXPECT_EQ(logo->height(), 640);
}

TEST_F(StartBgTest, WithNoImageTheSplashStillComesAndEnds) {
    auto bg = splash({"ui/broken.png"}, false);
    ASSERT_TRUE(showUp(*bg));
    EXPECT_TRUE(bg->images().empty());
    loop.advance(StartBg::SHOW_MS);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
}

}  // namespace
