// The batch preloader: entries sorted by kind and counted once, the busy
// indicator up while they load, one completion when every one is in, and
// broken files counted as in.
#include "game/view/ui/active/ActiveLoader.h"

#include <gtest/gtest.h>

#include "../../ViewFixture.h"
#include "engine/gpu/SpriteTestSupport.h"
#include "engine/gpu/texture/TextureData.h"
#include "engine/gpu/texture/TextureManager.h"
#include "engine/load/LoadManager.h"
#include "game/view/ui/base/IconLoad.h"
#include "runtime/display/Event.h"

namespace {

// The completion listener is set before any batch starts, because a batch may complete inside
// start itself.
class ActiveLoaderTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // Each file defines one class of its own, so finding that class in the registry shows that
        // its file was loaded.
        writeSkin("ui/one.skn", "<skins>\n<sprite class=\"asset.ui.One\"/>\n</skins>\n");
        writeSkin("ui/two.skn", "<skins>\n<sprite class=\"asset.ui.Two\"/>\n</skins>\n");
        EventManager::addEventListener(ActiveLoader::LOAD_COMPLETE,
                                       rt::listener([this](const rt::Value&) { ++completions; }));
    }
    void settle() {
        // The extra frames after the loader goes idle give a wrongly repeated completion time to
        // be counted.
        rt::RunLoop::instance().runUntil([] { return !ActiveLoader::isLoading(); });
        rt::RunLoop::instance().runFrames(3);
    }
    int completions = 0;
};

TEST_F(ActiveLoaderTest, ABatchCompletesOnceEveryEntryIsIn) {
    // Four different things to load: two skins, one picture by path and one by id. The repeats
    // must not be counted again, and the text file, the fraction, the boolean and the empty value
    // must not be waited for, or the batch would never complete.
    ActiveLoader::addData({"ui/one.skn", "ui/two.skn", "ui/one.skn", "icon/missing.png", "icon/missing.png",
                           7, "notes.txt", 1.5, true, rt::Value()});
    ActiveLoader::start();
    EXPECT_TRUE(ActiveLoader::isLoading());
    EXPECT_TRUE(SmallLoading::isShow());
    // The indicator is up at once but still fully transparent.
    EXPECT_EQ(SmallLoading::alpha(), 0);
    EXPECT_EQ(completions, 0);
    settle();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_TRUE(rt::ClassRegistry::instance().has("asset.ui.One"));
    EXPECT_TRUE(rt::ClassRegistry::instance().has("asset.ui.Two"));
    // The unreadable pictures came back as placeholders and counted as in.
    EXPECT_TRUE(IconLoad::iconList.count("icon/missing.png"));
    // A picture asked for by id is kept under the URL made from that id, not under the number.
    EXPECT_TRUE(IconLoad::iconList.count(IconLoad::getUrl(7)));
}

TEST_F(ActiveLoaderTest, EntriesAlreadyInCompleteInsideStart) {
    ActiveLoader::addData({"ui/one.skn", "icon/missing.png"});
    ActiveLoader::start();
    settle();
    // The second half only means something once the first batch has brought both entries in, the
    // missing picture as its placeholder.
    ASSERT_EQ(completions, 1);
    ActiveLoader::addData({"ui/one.skn", "icon/missing.png"});
    ActiveLoader::start();
    // No turn of the loop lies between start and this check, so the second completion was sent
    // from inside the call.
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(ActiveLoader::isLoading());
    EXPECT_FALSE(SmallLoading::isShow());
}

TEST_F(ActiveLoaderTest, AnIdAndItsFileLoadOnceAndCountTwice) {
    // The id 12 and its own URL are two entries for one file. One load has to settle both; if it
    // settled only one, the batch would stay open and settle would not return.
    std::string url = IconLoad::getUrl(12);
    ActiveLoader::addData({12, url});
    ActiveLoader::start();
    settle();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(ActiveLoader::isLoading());
}

TEST_F(ActiveLoaderTest, AMissingTextureSetCountsAsInAndIsNotKept) {
    ActiveLoader::addData({"map/missing.xml", "ui/two.skn"});
    ActiveLoader::start();
    settle();
    EXPECT_EQ(completions, 1);
    // The failed set is counted so that the batch can end, but no empty entry is left behind for
    // it.
    EXPECT_TRUE(ActiveLoader::xmlTextureData.empty());
}

// Texture sets come through the real texture cache, on a recording GPU
// context with the files served from memory.
TEST_F(ActiveLoaderTest, TextureSetsAreKeptWithOneUseAndOneLoadedElsewhereStillCounts) {
    // The file table is shared by the whole process, so files from earlier tests are cleared
    // before the loaders are pointed at it.
    gpu_test::Files::all().clear();
    LoadManager::setLoadClass([] { return std::make_shared<gpu_test::MemoryLoad>(); },
                              [] { return nullptr; });
    auto context = rt::gpu::RecordingContext3D::create();
    DisplayObject3D::create3d(context, 960, 640, 960, 640, 300);
    context->createContext();
    gpu_test::Files::put("map/a.png", gpu_test::png(16, 16));
    gpu_test::Files::put("map/b.png", gpu_test::png(16, 16));
    gpu_test::Files::put("map/a.xml", gpu_test::atlas("a.png", {{0, 0, 16, 16}}));
    gpu_test::Files::put("map/b.xml", gpu_test::atlas("b.png", {{0, 0, 16, 16}}));

    // One set loaded elsewhere first, and held there.
    std::shared_ptr<TextureData> held;
    // The cache announces a finished set under its own URL, with the texture data as the value, so
    // the listener must come before the load.
    EventManager::addEventListener("map/a.xml",
                                   rt::listener([&](const rt::Value& v) { held = v.native<TextureData>(); }));
    TextureManager::loadTextureData("map/a.xml");
    // Bounded to ten rounds, so a set that never arrives fails the assertion below and does not
    // hang the test. Each round sends a frame event and turns the loop once.
    for (int i = 0; i < 10 && !held; ++i) {
        EventManager::dispatchEvent(rt::Event::ENTER_FRAME);
        rt::RunLoop::instance().turn();
    }
    ASSERT_TRUE(held);
    // The test's own use, which must be told apart from the one the batch adds.
    held->useStart();

    ActiveLoader::addData({"map/a.xml", "map/b.xml"});
    ActiveLoader::start();
    for (int i = 0; i < 10 && ActiveLoader::isLoading(); ++i) {
        EventManager::dispatchEvent(rt::Event::ENTER_FRAME);
        rt::RunLoop::instance().turn();
    }
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(ActiveLoader::xmlTextureData.size(), 2u);
    // The batch must take the very object already in the cache, not a second copy.
    EXPECT_EQ(ActiveLoader::xmlTextureData["map/a.xml"], held);
    // Two uses: one from useStart above and one from the batch. The other set, loaded by the batch
    // alone, has one.
    EXPECT_EQ(held->useNum(), 2);
    EXPECT_EQ(ActiveLoader::xmlTextureData["map/b.xml"]->useNum(), 1);
    // Gives back the test's own use, then clears the users of the cache before the cache, and the
    // renderer last.
    held->useEnd();
    ActiveLoader::reset();
    TextureManager::reset();
    DisplayObject3D::resetRenderer();
}

}  // namespace
