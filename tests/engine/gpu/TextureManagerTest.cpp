/*
 * Checks the texture cache by stepping a virtual loop by hand and comparing answers, load counts,
 * pool sizes and recorded GPU calls. A texture is requested by url and the answer arrives as an
 * event of the same name, holding a record or null. Timing matters: frame() runs one pipeline step
 * and then delivers posted work, turn() alone delivers without a step, and a bare ENTER_FRAME runs
 * a step but leaves its results pending. Ownership matters too: listen() takes a use on what it
 * hears, while load() takes none, so its texture lands in the free pool at once.
 */
#include "engine/gpu/texture/TextureManager.h"

#include <gmock/gmock.h>

#include "SpriteTestSupport.h"
#include "engine/gpu/texture/BatchLoadTexture.h"
#include "runtime/display/Event.h"
#include "runtime/io/Log.h"

// The texture cache on the recording context: one fetch per image, shared
// images, the one-step-per-frame pipeline, free pools and recycling, frames,
// masks, failures answered with null, and reloading after a lost context.
namespace gpu_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Each test starts with a working recording context, an empty call list and one atlas of two
// frames on a 64 x 32 image. The image path in the atlas is relative to the description's folder,
// so role.png is fetched as a/role.png.
class TextureManagerTest : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        startContext();
        Files::put("a/role.png", png(64, 32));
        Files::put("a/role.xml", atlas("role.png", {{0, 0, 16, 16}, {16, 0, 16, 16}}));
    }

    // Records every answer to url as "ready" or "null".
    std::vector<std::string>& listen(const std::string& url) {
        // The use is taken inside the answer, before the cache could count the texture as free;
        // without it the texture would sit in the pool and could be recycled or dropped by gc().
        // The listener stays registered, so a second request for the url adds a second entry.
        EventManager::addEventListener(url, rt::listener([this, url](const rt::Value& v) {
                                           auto data = v.native<TextureData>();
                                           if (data) data->useStart();
                                           heard[url].push_back(data ? "ready" : "null");
                                           held[url] = data;
                                       }));
        // A std::map keeps references to its values valid when other keys are added, so a test may
        // hold several of these results while it calls listen() again.
        return heard[url];
    }

    // Answers per url in order of arrival.
    std::map<std::string, std::vector<std::string>> heard;
    // The latest answer per url, null after a failure. A test that wants a texture unused must
    // call useEnd() on it, since dropping the pointer does not give the use back.
    std::map<std::string, std::shared_ptr<TextureData>> held;
};

// Both sprites ask before anything has loaded, so the second request has to join the first instead
// of starting its own.
TEST_F(TextureManagerTest, OneDescriptionLoadAndOneFetchServeEveryEarlyCaller) {
    auto a = std::make_shared<Sprite3D>();
    auto b = std::make_shared<Sprite3D>();
    int setupEnds = 0;
    for (auto* s : {a.get(), b.get()}) {
        s->addEventListener(Sprite3D::SETUP_END, rt::listener([&](const rt::Value&) { ++setupEnds; }));
        s->setupUrl("a/role.xml");
    }
    // The request has been made but the description is delivered only by the next turn, so the url
    // counts as preparing.
    EXPECT_TRUE(TextureManager::isPreparing("a/role.xml"));
    turn();   // the description
    frame();  // fetch
    EXPECT_EQ(setupEnds, 0);
    frame();  // decode and upload
    EXPECT_EQ(setupEnds, 2);
    EXPECT_EQ(Files::loads()["a/role.xml"], 1);
    EXPECT_EQ(Files::loads()["a/role.png"], 1);
    EXPECT_EQ(a->getTextureData(), b->getTextureData());
    // One use for each sprite, on one shared record.
    EXPECT_EQ(a->getTextureData()->useNum(), 2);
    EXPECT_EQ(calls("createTexture").size(), 1u);

    // Ready now: the answer comes inside the request, every time.
    auto& answers = listen("a/role.xml");
    // No turn or frame follows before the check, so the answer can only have come from within this
    // call.
    TextureManager::loadTextureData("a/role.xml");
    EXPECT_THAT(answers, ElementsAre("ready"));
}

// The two descriptions lie in different folders, yet both paths resolve to art/shared.png. The
// cache has to compare the resolved path, not the text in the description.
TEST_F(TextureManagerTest, DescriptionsLeadingToOneImageShareItsTexture) {
    Files::put("art/shared.png", png(64, 64));
    Files::put("art/left/a.xml", atlas("../shared.png", {{0, 0, 32, 32}}));
    Files::put("art/right/b.xml", atlas("../shared.png", {{32, 32, 32, 32}}));
    auto& first = listen("art/left/a.xml");
    auto& second = listen("art/right/b.xml");
    TextureManager::loadTextureData("art/left/a.xml");
    TextureManager::loadTextureData("art/right/b.xml");
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_THAT(first, ElementsAre("ready"));
    EXPECT_THAT(second, ElementsAre("ready"));
    EXPECT_EQ(Files::loads()["art/shared.png"], 1);
    auto owner = held["art/left/a.xml"], sharer = held["art/right/b.xml"];
    // The description asked for first becomes the owner of the image; the later one gets a record
    // of its own that points to the owner.
    EXPECT_EQ(owner->assetUrl(), "art/shared.png");
    EXPECT_EQ(sharer->parentData(), owner);
    EXPECT_EQ(sharer->texture(), owner->texture());
    EXPECT_EQ(owner->useNum(), 2) << "the owner counts its sharer's uses too";
    // The sharer's rectangle starts at x 32 of a 64 texel image: 32 / 64 = 0.5. The owner's own
    // frame starts at 0.
    EXPECT_DOUBLE_EQ(sharer->frames()[0]->uvx, 0.5) << "frames are the sharer's own";

    // A third description of the image, asked for once the owner is ready,
    // shares it at once.
    Files::put("art/c.xml", atlas("shared.png", {{0, 32, 32, 32}}));
    auto& third = listen("art/c.xml");
    TextureManager::loadTextureData("art/c.xml");
    // A turn delivers the description without running a pipeline step, so the answer shows that no
    // fetch or decode was needed.
    turn();
    EXPECT_THAT(third, ElementsAre("ready"));
    EXPECT_EQ(Files::loads()["art/shared.png"], 1);

    // Three records each give back the one use taken in listen(). The owner's count goes from 3 to
    // 0, because sharers count on it as well.
    for (const auto& [url, data] : held) data->useEnd();
    EXPECT_EQ(owner->useNum(), 0);
    EXPECT_EQ(TextureManager::poolSize(), 1u) << "one texture, one pool entry";
}

// An unused texture stays loaded in the pool until it is recycled or collected, and a new request
// hands out the same record again.
TEST_F(TextureManagerTest, UnusedTextureIsRevivedFromItsPoolWithoutLoading) {
    auto data = load("a/role.xml");
    ASSERT_TRUE(data);
    EXPECT_EQ(TextureManager::poolSize(), 1u) << "nobody took a reference in the answer";
    auto& answers = listen("a/role.xml");
    TextureManager::loadTextureData("a/role.xml");
    EXPECT_THAT(answers, ElementsAre("ready"));
    EXPECT_EQ(held["a/role.xml"], data);
    EXPECT_EQ(TextureManager::poolSize(), 0u);
    EXPECT_EQ(Files::loads()["a/role.png"], 1);
}

TEST_F(TextureManagerTest, NewTextureTakesTheOldestUnusedOfExactlyItsFormatAndSize) {
    for (const char* name : {"t1", "t2", "t3"}) {
        Files::put(std::string(name) + ".atf", container(TextureFormat::Compressed, 512, 256));
    }
    Files::put("square.atf", container(TextureFormat::Compressed, 512, 512));
    Files::put("alpha.atf", container(TextureFormat::CompressedAlpha, 512, 256));
    // Both in use while they load, then released oldest first.
    listen("t1.atf");
    listen("t2.atf");
    TextureManager::loadTextureData("t1.atf");
    TextureManager::loadTextureData("t2.atf");
    // Two images at two steps each need four frames; the fifth is spare.
    frame(5);
    auto t1 = held["t1.atf"], t2 = held["t2.atf"];
    ASSERT_TRUE(t1 && t2);
    EXPECT_NE(t1->texture(), t2->texture());
    // The order of release sets the age within the pool, so t1 is now the oldest.
    t1->useEnd();
    t2->useEnd();
    EXPECT_EQ(TextureManager::poolSize(), 2u);
    // Kept apart from the record, which loses its texture when t3 takes it over.
    const auto oldest = t1->texture();
    // Drops the creations made for t1 and t2, so the next check sees just what loading t3 causes.
    context->clearCalls();

    auto t3 = load("t3.atf");
    EXPECT_TRUE(calls("createTexture").empty());
    EXPECT_EQ(t3->texture(), oldest);
    EXPECT_FALSE(t1->texture()) << "the old record lost its memory";
    EXPECT_FALSE(TextureManager::isReady("t1.atf")) << "and is forgotten";
    EXPECT_TRUE(TextureManager::isReady("t2.atf"));

    // t2 is still free with 512 x 256 Compressed, but square.atf differs from it in height and
    // alpha.atf in format, so neither may take it.
    load("square.atf");
    load("alpha.atf");
    EXPECT_EQ(calls("createTexture").size(), 2u) << "other sizes and formats make their own";
}

// Covers what is read from the description rather than from the image. The centre is (10, 20.7),
// and the first element alone has a frame offset, (4, 8).
TEST_F(TextureManagerTest, FramesClickMaskAndRateFromTheDescription) {
    Files::put("f/img.png", png(64, 64));
    Files::put("f/img.msk", mask(32, 32, [](int, int) { return true; }));
    Files::put("f/a.xml",
               atlas("img.png",
                     {{0, 0, 16, 16, 4, 8}, {0, 0, 16, 16}, {0, 0, 16, 16}, {16, 0, 16, 16}, {0, 0, 16, 16}},
                     "centerX=\"10\" centerY=\"20.7\" click=\"img.msk\" clickRate=\"0\""));
    Files::put("f/b.xml", atlas("img.png", {{0, 0, 64, 64}}));
    auto a = load("f/a.xml");
    auto b = load("f/b.xml");
    ASSERT_TRUE(a && b);
    const auto& f = a->frames();
    ASSERT_EQ(f.size(), 5u);
    // Same x, y and sound as the element before: the same frame object.
    EXPECT_EQ(f[0], f[1]);
    // The first element has an offset of (4, 8) and the next two have none, yet they share one
    // object. The offset is not part of the comparison, and the first element's values stand for
    // the whole run.
    EXPECT_EQ(f[1], f[2]);
    EXPECT_NE(f[2], f[3]);
    EXPECT_NE(f[3], f[4]) << "the same rectangle after a different one is a new frame";
    // Centre minus offset: 10 - 4 = 6 across, and 20.7 - 8 = 12.7 down, kept as the whole number
    // 12.
    EXPECT_EQ(f[0]->startX, 6);
    EXPECT_EQ(f[0]->startY, 12);
    // This frame has no offset, so its middle lies at the centre's 10 plus half the width of 16.
    EXPECT_DOUBLE_EQ(f[4]->nx, 10 + 8);
    // The rectangle covers x 16 to 32 and y 0 to 16 of a 64 x 64 image, so its right edge is 32 /
    // 64 and its bottom edge 16 / 64.
    EXPECT_DOUBLE_EQ(f[3]->uvRight, 0.5);
    EXPECT_DOUBLE_EQ(f[3]->uvBottom, 0.25);
    // Sizes are fractions of the logical scene, 960 x 640, not of the image.
    EXPECT_DOUBLE_EQ(f[3]->sx, 16.0 / W);
    EXPECT_DOUBLE_EQ(f[3]->sy, 16.0 / H);
    EXPECT_EQ(a->clickRectRate(), 1) << "a rate of 0 counts as 1";
    EXPECT_TRUE(a->clickRect().isArray());
    EXPECT_EQ(a->xml().attr("centerY"), "20.7") << "the description is kept whole";
    // The mask belongs to the description, so a sharer does not inherit the one its owner has.
    EXPECT_TRUE(b->clickRect().isNull()) << "no click attribute, no mask";
    EXPECT_EQ(b->parentData(), a);
}

TEST_F(TextureManagerTest, ContainersAreReadyWithTheirUploadOrAtOnceUnderTheLoadingScreen) {
    Files::put("x.atf", container(TextureFormat::CompressedAlpha, 64, 64));
    Files::put("y.atf", container(TextureFormat::CompressedAlpha, 64, 64));
    auto& x = listen("x.atf");
    TextureManager::loadTextureData("x.atf");
    frame();                                              // fetch
    // Sent without a turn, so the end of the upload stays pending and the state between decode and
    // ready can be seen.
    EventManager::dispatchEvent(rt::Event::ENTER_FRAME);  // decode: the upload runs in the background
    EXPECT_TRUE(x.empty());
    EXPECT_TRUE(TextureManager::isRuning()) << "no next step before the upload is done";
    turn();
    EXPECT_THAT(x, ElementsAre("ready"));
    EXPECT_TRUE(held["x.atf"]->canUse());
    EXPECT_FALSE(TextureManager::isRuning());

    // With background uploads off, the upload finishes inside the decode step, and the answer
    // below comes without a further turn.
    TextureManager::isAsync = false;
    auto& y = listen("y.atf");
    TextureManager::loadTextureData("y.atf");
    frame();
    EventManager::dispatchEvent(rt::Event::ENTER_FRAME);
    EXPECT_THAT(y, ElementsAre("ready")) << "ready in the frame of its decode step";
    EXPECT_EQ(held["y.atf"]->format(), TextureFormat::CompressedAlpha);
}

// The pipeline waits for an upload to report. If the lost one were not queued again, x.atf would
// never be answered and later.png would be stuck behind it.
TEST_F(TextureManagerTest, AnUploadCutShortByANewContextIsQueuedAgain) {
    Files::put("x.atf", container(TextureFormat::CompressedAlpha, 64, 64));
    Files::put("later.png", png(16, 16));
    auto& x = listen("x.atf");
    auto& later = listen("later.png");
    TextureManager::loadTextureData("x.atf");
    TextureManager::loadTextureData("later.png");
    frame();
    EventManager::dispatchEvent(rt::Event::ENTER_FRAME);  // the upload is under way
    context->loseContext();
    context->createContext();
    // This turn would have delivered the end of the upload had the context survived.
    turn();
    EXPECT_TRUE(x.empty()) << "the old context's upload never reports";
    // Enough frames for both images at a fetch and a decode step each.
    frame(6);
    EXPECT_THAT(x, ElementsAre("ready"));
    EXPECT_TRUE(held["x.atf"]->texture()->valid());
    EXPECT_THAT(later, ElementsAre("ready")) << "the pipeline goes on";
}

TEST_F(TextureManagerTest, ImagesLoadOneStepPerFrameInTheOrderAsked) {
    Files::put("1.png", png(16, 16));
    Files::put("2.png", png(16, 16));
    auto& one = listen("1.png");
    auto& two = listen("2.png");
    TextureManager::loadTextureData("1.png");
    TextureManager::loadTextureData("2.png");
    // Requests only queue; the first step runs with the next frame.
    EXPECT_EQ(TextureManager::queuedImages(), 2u);
    frame();
    // Uses count() because the index operator would add an entry for a path that was never loaded.
    EXPECT_EQ(Files::loads().count("2.png"), 0u) << "one fetch at a time";
    frame();
    EXPECT_THAT(one, ElementsAre("ready"));
    EXPECT_TRUE(two.empty());
    frame(2);
    EXPECT_THAT(two, ElementsAre("ready"));
}

TEST_F(TextureManagerTest, DecodingWaitsForAWorkingContextInTheForeground) {
    auto& answers = listen("a/role.xml");
    TextureManager::loadTextureData("a/role.xml");
    turn();
    frame();  // fetched
    // The file has been fetched and just the decode step is left. The two conditions are then
    // broken one at a time, so each is shown to hold the step back by itself.
    Qv3D::isActivate = false;
    frame(3);
    EXPECT_TRUE(answers.empty());
    Qv3D::isActivate = true;
    context->loseContext();
    frame(3);
    EXPECT_TRUE(answers.empty());
    context->createContext();
    // One frame is enough, since the decode was the only step waiting.
    frame();
    EXPECT_THAT(answers, ElementsAre("ready"));
}

// A failure must still produce an answer, or callers would wait forever. It is also remembered, so
// asking again costs no load.
TEST_F(TextureManagerTest, WhatCannotBeHadIsAnsweredNullOnceAndAtOnceAfterwards) {
    Files::put("bad/format.atf", [] {
        auto bytes = container(TextureFormat::Bgra, 16, 16);
        // Overwrites the format in an otherwise valid container; the value 6 comes back in the log
        // message checked below.
        bytes[6] = 6;
        return bytes;
    }());
    Files::put("bad/notpng.png", std::string("not an image"));
    // The width, 24, is not a power of two.
    Files::put("bad/odd.png", png(24, 16));
    Files::put("bad/empty.xml", "<TextureAtlas imagePath=\"x.png\"/>");
    Files::put("bad/broken.xml", "<TextureAtlas imagePath=");
    // The description itself is valid, but its image is not among the files. gone2.xml names the
    // same image and is asked for later, once that image is known to have failed.
    Files::put("bad/gone.xml", atlas("gone.png", {{0, 0, 8, 8}}));
    Files::put("bad/gone2.xml", atlas("gone.png", {{0, 0, 8, 8}}));
    Files::put("bad/escape.xml", atlas("/etc/passwd", {{0, 0, 8, 8}}));
    std::vector<std::string> logged;
    // The sink refers to the local list, so it is taken off again at the end of the test. Messages
    // arrive as views and are copied into strings.
    rt::setLogSink([&](std::string_view, std::string_view message) { logged.emplace_back(message); });
    const std::string urls[] = {"bad/format.atf", "bad/notpng.png", "bad/odd.png",     "bad/empty.xml",
                                "bad/broken.xml", "bad/gone.xml",   "bad/missing.xml", "bad/escape.xml",
                                "/abs.png",       "a//b.png",       "../up.png",       "a\\b.png"};
    for (const auto& url : urls) {
        listen(url);
        TextureManager::loadTextureData(url);
    }
    for (int i = 0; i < 12; ++i) frame();
    for (const auto& url : urls) EXPECT_THAT(heard[url], ElementsAre("null")) << url;
    EXPECT_THAT(logged, testing::Contains(HasSubstr("invalid format 6 in bad/format.atf")));
    // Paths that are absolute or climb above the root must be refused before they reach the
    // loader, not merely fail there.
    for (const auto& [path, count] : Files::loads()) {
        EXPECT_EQ(path.find("passwd"), std::string::npos) << "fetched " << path;
        EXPECT_EQ(path.find("up.png"), std::string::npos) << "fetched " << path;
    }

    // Asked again: null at once, nothing fetched again; another description
    // of an image that failed fails at once too.
    const auto loadsBefore = Files::loads();
    for (const auto& url : urls) TextureManager::loadTextureData(url);
    listen("bad/gone2.xml");
    TextureManager::loadTextureData("bad/gone2.xml");
    // gone2.xml has not been read before, so its description needs a turn to arrive; its image
    // then fails without a fetch.
    turn();
    for (const auto& url : urls) EXPECT_THAT(heard[url], ElementsAre("null", "null")) << url;
    EXPECT_THAT(heard["bad/gone2.xml"], ElementsAre("null"));
    EXPECT_EQ(Files::loads()["bad/gone.png"], 1);
    // Reading this description was the one load expected, so it is taken out before the counts are
    // compared.
    Files::loads().erase("bad/gone2.xml");
    EXPECT_EQ(Files::loads(), loadsBefore);
    EXPECT_FALSE(TextureManager::isRuning()) << "failures end their pipeline step";
    rt::setLogSink({});
}

TEST_F(TextureManagerTest, GcForgetsUnusedTexturesAndFreesTheirMemory) {
    Files::put("keep.png", png(16, 16));
    Files::put("drop.png", png(32, 32));
    auto& keep = listen("keep.png");
    TextureManager::loadTextureData("keep.png");
    // load() takes no use, so this texture is free while keep.png is held through listen().
    auto dropped = load("drop.png");
    frame(2);
    ASSERT_THAT(keep, ElementsAre("ready"));
    const size_t live = context->liveNames();
    TextureManager::gc();
    EXPECT_EQ(TextureManager::poolSize(), 0u);
    EXPECT_FALSE(TextureManager::isReady("drop.png"));
    EXPECT_TRUE(TextureManager::isReady("keep.png"));
    // The test still holds the record, yet its texture is gone: a pointer to the record does not
    // protect the GPU memory, a use does.
    EXPECT_FALSE(dropped->texture());
    EXPECT_EQ(context->liveNames(), live - 1) << "the forgotten texture's GPU memory is freed";
}

TEST_F(TextureManagerTest, KeptFilesBringAForgottenTextureBackInsideTheRequest) {
    Files::put("k/bg.atf", container(TextureFormat::Compressed, 64, 64));
    Files::put("k/other.png", png(16, 16));
    // Asked for before loading, so that the files are kept as they come in. Keeping a description
    // also keeps the image it names, as the byte count below shows.
    TextureManager::keepEncoded("a/role.xml");
    TextureManager::keepEncoded("k/bg.atf");
    ASSERT_TRUE(load("a/role.xml"));
    ASSERT_TRUE(load("k/bg.atf"));
    const size_t live = context->liveNames();
    TextureManager::gc();
    ASSERT_EQ(context->liveNames(), live - 2) << "the textures go; only their files stay";
    EXPECT_EQ(TextureManager::keptEncodedBytes(), Files::all()["a/role.xml"].size() +
                                                      Files::all()["a/role.png"].size() +
                                                      Files::all()["k/bg.atf"].size());

    // A fetch of another image is under way: the kept decodes run beside it,
    // in the request, and the fetch's step goes on.
    TextureManager::loadTextureData("k/other.png");
    // Without a turn the fetch stays open, which keeps the pipeline busy during the requests that
    // follow.
    EventManager::dispatchEvent(rt::Event::ENTER_FRAME);  // its fetch answers on a later turn
    ASSERT_TRUE(TextureManager::isRuning());
    auto& role = listen("a/role.xml");
    auto& bg = listen("k/bg.atf");
    TextureManager::loadTextureData("a/role.xml");
    TextureManager::loadTextureData("k/bg.atf");  // a container, though uploads are in the background
    EXPECT_THAT(role, ElementsAre("ready"));
    EXPECT_THAT(bg, ElementsAre("ready"));
    EXPECT_TRUE(held["a/role.xml"]->canUse());
    EXPECT_EQ(held["a/role.xml"]->frames().size(), 2u);
    EXPECT_TRUE(held["k/bg.atf"]->canUse());
    // The kept decodes must not end or replace the step of the fetch under way.
    EXPECT_TRUE(TextureManager::isRuning());
    EXPECT_EQ(Files::loads()["a/role.xml"], 1);
    EXPECT_EQ(Files::loads()["a/role.png"], 1);
    EXPECT_EQ(Files::loads()["k/bg.atf"], 1);
    auto& other = listen("k/other.png");
    frame(3);
    EXPECT_THAT(other, ElementsAre("ready"));
}

// Decoding inside the request needs a usable context in the foreground. Otherwise the request must
// fall back to waiting, not fail with null.
TEST_F(TextureManagerTest, KeptFilesWaitInThePipelineForAWorkingContextInTheForeground) {
    TextureManager::keepEncoded("a/role.xml");
    ASSERT_TRUE(load("a/role.xml"));
    struct Case {
        const char* name;
        void (*stop)(rt::gpu::RecordingContext3D&);
        void (*start)(rt::gpu::RecordingContext3D&);
    };
    for (Case c : {Case{"in the background", [](auto&) { Qv3D::isActivate = false; },
                        [](auto&) { Qv3D::isActivate = true; }},
                   Case{"without a context", [](auto& gl) { gl.loseContext(); },
                        [](auto& gl) { gl.createContext(); }}}) {
        SCOPED_TRACE(c.name);
        // Forgets the texture left by the first load or the round before; otherwise the request
        // would be answered from the pool and nothing would have to be decoded.
        TextureManager::gc();
        c.stop(*context);
        std::shared_ptr<TextureData> answer;
        auto callback = rt::listener([&](const rt::Value& v) { answer = v.native<TextureData>(); });
        EventManager::addEventListener("a/role.xml", callback);
        TextureManager::loadTextureData("a/role.xml");
        frame(3);
        EXPECT_FALSE(answer);
        c.start(*context);
        frame(3);
        EXPECT_TRUE(answer && answer->canUse());
        // The callback writes to this round's local answer, so it must be gone before the next
        // round.
        EventManager::removeEventListener("a/role.xml", callback);
    }
    EXPECT_EQ(Files::loads()["a/role.xml"], 1) << "the kept description is read, not fetched";
}

// The sprites hold pointers to their records. Refilling those same records brings the pictures
// back without setting the sprites up again.
TEST_F(TextureManagerTest, ReloadAfterANewContextRefillsTheSameRecords) {
    Files::put("art/shared.png", png(64, 64));
    Files::put("art/a.xml", atlas("shared.png", {{0, 0, 32, 32}}));
    Files::put("art/b.xml", atlas("shared.png", {{32, 0, 32, 32}}));
    auto a = sprite("art/a.xml");
    auto b = sprite("art/b.xml");
    auto unused = load("a/role.xml");
    const auto recordA = a->getTextureData(), recordB = b->getTextureData();
    ASSERT_EQ(recordB->parentData(), recordA);
    int reloadEvents = 0;
    EventManager::addEventListener(TextureManager::RE_LOAD_EVENT,
                                   rt::listener([&](const rt::Value&) { ++reloadEvents; }));
    // From here on the counts show just what the reload fetches.
    Files::loads().clear();

    context->loseContext();
    context->createContext();
    // The event is sent while the context is being created; no frame or turn has run yet.
    EXPECT_EQ(reloadEvents, 1);
    EXPECT_FALSE(recordA->canUse());
    EXPECT_FALSE(recordB->canUse());
    EXPECT_FALSE(TextureManager::isReady("a/role.xml")) << "unused textures are forgotten, not reloaded";
    frame(3);
    EXPECT_TRUE(recordA->canUse());
    EXPECT_TRUE(recordB->canUse());
    EXPECT_EQ(a->getTextureData(), recordA);
    // The sharer has to follow its owner to the new texture, though the image is fetched once for
    // both.
    EXPECT_EQ(recordB->texture(), recordA->texture());
    EXPECT_TRUE(recordA->texture()->valid());
    EXPECT_EQ(Files::loads()["art/shared.png"], 1);
    EXPECT_EQ(Files::loads().count("a/role.png"), 0u);
}

TEST_F(TextureManagerTest, BatchReportsProgressAndHoldsWhatItLoaded) {
    struct Case {
        std::vector<std::string> urls;
        // Progress is finished images over distinct ones. In the second case five urls make four
        // images, as b/1.png is named twice, so each adds 0.25; b/missing.png counts as finished
        // although it fails.
        std::vector<double> progress;
    } cases[] = {
        {{"a/role.xml"}, {1}},
        {{"b/1.png", "b/2.png", "b/3.png", "b/1.png", "b/missing.png"}, {0.25, 0.5, 0.75, 1}},
    };
    for (const char* name : {"b/1.png", "b/2.png", "b/3.png"}) Files::put(name, png(16, 16));
    for (const Case& c : cases) {
        auto batch = std::make_shared<BatchLoadTexture>();
        std::vector<double> progress;
        batch->addEventListener(BatchLoadTexture::EVENT,
                                rt::listener([&](const rt::Value& v) { progress.push_back(v.toNumber()); }));
        for (const auto& url : c.urls) batch->add(url);
        batch->start();
        for (int i = 0; i < 12; ++i) frame();
        EXPECT_EQ(progress, c.progress);
        ASSERT_TRUE(batch->textures().front());
        // One use for the batch, even where the url was added twice.
        EXPECT_EQ(batch->textures().front()->useNum(), 1);
        // Keeps the record at hand after clear(), to see that its use was given back.
        const auto first = batch->textures().front();
        batch->clear();
        EXPECT_EQ(first->useNum(), 0);
    }
}

// The sprite's use puts the texture in the list, under the address of its image rather than of the
// description.
TEST_F(TextureManagerTest, TraceListsOwningTexturesInUse) {
    auto s = sprite("a/role.xml");
    std::vector<std::string> logged;
    rt::setLogSink([&](std::string_view, std::string_view message) { logged.emplace_back(message); });
    TextureManager::traceAllUse(1);
    // With "role" in the list of names, the same texture is neither printed nor counted.
    TextureManager::traceAllUse(1, false, {"role"});
    rt::setLogSink({});
    EXPECT_THAT(logged, ElementsAre("1\t素材地址:\ta/role.png", "共:1个素材", "共:0个素材"));
}

}  // namespace
}  // namespace gpu_test
