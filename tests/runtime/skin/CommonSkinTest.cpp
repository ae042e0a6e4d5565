// The shared skins of assets/ui/common.skn: they load, every class can be
// made, the parts screens look up by name are there, and they look as drawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SkinTestSupport.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/render/CairoRenderer.h"
#include "runtime/text/TextField.h"
#include "support/Snapshot.h"

namespace rt {
namespace {

struct CommonSkinTest : ::testing::Test, test::SkinWorld {
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so a library that does not
    // load gives one clear error and not one for each class.
    void SetUp() override {
        auto loaded = classes.load(TOVAN_SOURCE_DIR "/assets/ui/common.skn");
        ASSERT_TRUE(loaded) << loaded.error();
    }
    template <typename T = DisplayObject>
    std::shared_ptr<T> make(const std::string& name) {
        auto object = classes.create<T>(name);
        // ASSERT macros return without a value and cannot be used in a function that returns one.
        // The failure is recorded with the class name, and the pointer goes back to the caller as
        // it is.
        EXPECT_TRUE(object) << name;
        return object;
    }
};

TEST_F(CommonSkinTest, EveryClassHasThePartsScreensLookUp) {
    struct Contract {
        const char* className;
        std::vector<const char*> parts;
    };
    const std::vector<Contract> contracts = {
        {"asset.ui.common.Button", {"bg", "label"}},
        {"asset.ui.common.CloseBtn", {"bg", "cross"}},
        {"asset.ui.common.Panel", {"bg", "titleTxt", "closeBtn"}},
        {"asset.ui.common.Tab", {"bg", "label"}},
        {"asset.ui.common.ListTile", {"bg", "iconMc", "nameTxt", "infoTxt"}},
        {"asset.ui.common.ProgressBar", {"bg", "bar", "txt"}},
        {"asset.ui.TxtMc", {"bg", "txt"}},
        {"asset.ui.TxtTips", {"mc1", "mc2", "mc3", "mc4", "mc5", "mc6", "mc7", "mc8", "mc9"}},
    };
    // Together with the loop below this ties the table to the library in both directions: a class
    // added to the file without a row here fails, and so does a row whose class is gone.
    EXPECT_EQ(classes.classNames().size(), contracts.size());
    for (const Contract& c : contracts) {
        auto skin = make<DisplayObjectContainer>(c.className);
        if (!skin) continue;
        for (const char* part : c.parts)
            EXPECT_TRUE(skin->getChildByName(part)) << c.className << " " << part;
    }
    // The loop above only looks for names; these two parts must also be of the type that is asked
    // for.
    EXPECT_TRUE(make<Sprite>("asset.ui.TxtMc")->getChild<TextField>("txt"));
    EXPECT_TRUE(make<Sprite>("asset.ui.common.ListTile")->getChild<Sprite>("iconMc"));
    // Two-state clips rest on frame 1 even without their code base.
    for (const char* name : {"asset.ui.common.Button", "asset.ui.common.Tab", "asset.ui.common.ListTile"}) {
        auto clip = make<MovieClip>(name);
        EXPECT_EQ(clip->totalFrames(), 2) << name;
        EXPECT_FALSE(clip->isPlaying()) << name;
        EXPECT_EQ(clip->currentFrameLabel(), "") << name;  // a button's frame-1 label would be its sound
    }
    // The toast frame's corner is its first part's size.
    auto tips = make<Sprite>("asset.ui.TxtTips");
    EXPECT_DOUBLE_EQ(tips->getChildByName("mc1")->width(), 12);
    EXPECT_DOUBLE_EQ(tips->getChildByName("mc1")->height(), 12);
}

TEST_F(CommonSkinTest, SharedSkinsLookAsDrawn) {
    Stage stage(500, 360);
    CairoRenderer renderer(stage);
    auto backdrop = std::make_shared<Shape>();
    backdrop->graphics().beginFill(0x405060);
    backdrop->graphics().drawRect(0, 0, 500, 360);
    stage.addChild(backdrop);

    auto panel = make<Sprite>("asset.ui.common.Panel");
    panel->setX(10);
    panel->setY(10);
    stage.addChild(panel);
    // Positions are relative to the panel, which stands at (10, 10), so the first button appears
    // at (40, 80) on the stage. Later parts are painted over earlier ones.
    auto place = [&](const std::shared_ptr<DisplayObject>& o, double x, double y) {
        o->setX(x);
        o->setY(y);
        panel->addChild(o);
    };
    place(make("asset.ui.common.Button"), 30, 70);
    auto pressed = make<MovieClip>("asset.ui.common.Button");
    pressed->gotoAndStop(2);
    place(pressed, 170, 70);
    place(make("asset.ui.common.Tab"), 310, 72);
    auto selectedTile = make<MovieClip>("asset.ui.common.ListTile");
    selectedTile->gotoAndStop(2);
    place(selectedTile, 40, 130);
    auto bar = make<Sprite>("asset.ui.common.ProgressBar");
    auto fill = bar->getChildByName("bar");
    // The bar keeps its width and moves left by the missing 40 %: one 200 wide would move by 80,
    // which puts its right end at 60 % of the full length.
    fill->setX(fill->x() + fill->width() * (0.6 - 1));  // 60 %, as a progress bar slides it
    bar->getChild<TextField>("txt")->setText("60/100");
    place(bar, 90, 240);
    auto tips = make<Sprite>("asset.ui.TxtTips");
    // The middle column is stretched and the right one moved to fit: the left corner is 12 wide,
    // so the right column starts at 12 + 136 = 148. A change to one number needs the other changed
    // too.
    tips->getChildByName("mc8")->setWidth(136);
    tips->getChildByName("mc5")->setWidth(136);
    tips->getChildByName("mc2")->setWidth(136);
    for (const char* part : {"mc9", "mc6", "mc3"}) tips->getChildByName(part)->setX(148);
    place(tips, 150, 275);

    // The name is a path from the folder of the render pictures, so this reference lies in the
    // skin folder beside it.
    EXPECT_TRUE(tovan::test::matchesSnapshot(renderer.snapshot(), "../skin/common"));
}

}  // namespace
}  // namespace rt
