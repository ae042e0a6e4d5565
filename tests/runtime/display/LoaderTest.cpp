/*
 * Loads images from bytes in memory and checks when the results arrive and which events are sent.
 * Loading only starts the work: the test has to turn the run loop before the content or an error
 * appears. The fixture's log collects the event types across the loads of one test.
 */
#include "runtime/display/Loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/zip/Png.h"

namespace rt {
namespace {

struct LoaderTest : ::testing::Test {
    // The run loop is shared through instance(), so it is reset before each test, with the virtual
    // driver.
    LoaderTest() { RunLoop::instance().reset(RunLoop::Driver::Virtual); }

    std::vector<std::string> log;
    void watch(Loader& loader) {
        for (auto type : {Event::COMPLETE, Event::IO_ERROR}) {
            // The listener writes to the fixture's log, so the loader must not send events after
            // the fixture is gone.
            loader.contentLoaderInfo()->addEventListener(
                type, eventListener([this](Event& e) { log.push_back(e.type()); }));
        }
    }
    static std::vector<uint8_t> png() {
        Image image;
        image.width = 2;
        image.height = 1;
        image.bgra = {0x20, 0x40, 0xFF, 0x80, 0, 0, 0, 0xFF};  // half-transparent orange, opaque black
        return Png::encode(image);
    }
    static void turn() {
        // The condition is never met, so the second argument is what ends the run.
        RunLoop::instance().runUntil([] { return false; }, 3);
    }
};

TEST_F(LoaderTest, DecodesOnALaterTurnAndShowsABitmap) {
    auto loader = std::make_shared<Loader>();
    watch(*loader);
    loader->loadBytes(png());
    EXPECT_TRUE(log.empty());
    turn();
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
    auto bitmap = std::dynamic_pointer_cast<Bitmap>(loader->content());
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->parent(), loader.get());
    EXPECT_EQ(loader->contentLoaderInfo()->width(), 2);
    // Red is 0xFF at alpha 0x80, so the colour comes back straight, not premultiplied.
    EXPECT_EQ(bitmap->bitmapData()->getPixel32(0, 0), 0x80FF4020u);
    EXPECT_DOUBLE_EQ(loader->width(), 2);
    loader->unload();
    EXPECT_EQ(loader->numChildren(), 0);
}

TEST_F(LoaderTest, BytesThatAreNoImageReportAnError) {
    Loader loader;
    watch(loader);
    std::vector<uint8_t> bytes = png();
    // Half the file still begins with a valid PNG signature, so the error has to come from the
    // cut-off data.
    bytes.resize(bytes.size() / 2);
    loader.loadBytes(bytes);
    turn();
    EXPECT_EQ(log, (std::vector<std::string>{"ioError"}));
    EXPECT_FALSE(loader.contentLoaderInfo()->error().empty());
    EXPECT_EQ(loader.content(), nullptr);
}

TEST_F(LoaderTest, ForgottenLoadsSendNothing) {
    auto loader = std::make_shared<Loader>();
    watch(*loader);
    loader->loadBytes(png());
    loader->close();
    turn();
    // These bytes would give "ioError" if the replaced load were still reported.
    loader->loadBytes(std::vector<uint8_t>{1, 2, 3});
    loader->loadBytes(png());  // the newer load wins
    turn();
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
    loader->loadBytes(png());
    loader.reset();
    turn();  // a destroyed loader is simply skipped
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
}  // namespace rt
