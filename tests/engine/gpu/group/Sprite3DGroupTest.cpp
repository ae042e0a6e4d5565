// Composite animations: descriptions read once per URL, children built in
// order, the timeline's cycle with "play_end", tweens and play switches, on
// the recording context and the virtual loop.
#include <gmock/gmock.h>

#include <stdexcept>

#include "../SpriteTestSupport.h"
#include "engine/gpu/group/GroupXml.h"
#include "engine/gpu/group/Sprite3DGroup.h"
#include "engine/ui/tweenStyle/QvTween.h"

namespace gpu_test {
namespace {

// Time is stepped by hand: frame() advances the loop and with it the tweens, while pass() lets a
// playing group on the root take one timeline step. The description cache and the tweens are
// static, so both are emptied before and after each test; otherwise load counts and first frames
// would depend on the test that ran before.
class Sprite3DGroupTest : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        Sprite3DGroup::clearCache();
        QvTween::reset();
        startContext();
        Files::put("g/a.png", png(16, 16));
        Files::put("g/anim.xml", atlas("a.png", {{0, 0, 8, 8}, {8, 0, 8, 8}, {0, 8, 8, 8}}));
    }
    void TearDown() override {
        QvTween::reset();
        Sprite3DGroup::clearCache();
        SpriteTest::TearDown();
    }

    // Waits at most 12 frames for setup to end before the play flag is set and the group joins the
    // root, so that a test's first pass() is the first timeline step. The counters are shared by
    // the groups of one test: once a first group has reported, the wait is skipped for a second
    // one, which may then fill during the test's own frames.
    std::shared_ptr<Sprite3DGroup> group(const std::string& url, bool play = true) {
        auto g = std::make_shared<Sprite3DGroup>();
        g->addEventListener(Sprite3D::SETUP_END, rt::listener([this](const rt::Value&) { ++setupEnds; }));
        g->addEventListener(Sprite3D::PLAY_END, rt::listener([this](const rt::Value&) { ++playEnds; }));
        g->setupUrl(url);
        for (int i = 0; i < 12 && setupEnds == 0; ++i) frame();
        g->setIsPlaying(play);
        root->addChild(g);
        return g;
    }

    int setupEnds = 0;
    int playEnds = 0;
};

// "c" has two tweens: the one on frame 3 starts from wherever the child stands, the one on frame 9
// first sets its tx, ty and ta values. "d" starts out playing and is switched off on frame 1. The
// positions and pass counts expected below follow from these numbers.
const char* const kClouds =
    "<Group totalFrames=\"10\">"
    "<Sprite name=\"c\" x=\"5\" y=\"6\" a=\"1\" r=\"0\" sx=\"1\" sy=\"1\" isPlay=\"0\" imagePath=\"a.png\"/>"
    "<Sprite name=\"d\" x=\"0\" y=\"0\" a=\"1\" sx=\"2\" sy=\"2\" isPlay=\"1\" imagePath=\"anim.xml\"/>"
    "<Tween name=\"c\" start=\"3\" end=\"7\" x=\"105\" y=\"6\" a=\"1\" r=\"0\" sx=\"1\" sy=\"1\"/>"
    "<Tween name=\"c\" start=\"9\" end=\"9\" x=\"0\" y=\"0\" a=\"0.5\" r=\"0\" sx=\"1\" sy=\"1\" "
    "tx=\"50\" ty=\"60\" ta=\"1\" tr=\"0\" tsx=\"1\" tsy=\"1\"/>"
    "<Play name=\"d\" frame=\"1\" isPlay=\"0\"/>"
    "</Group>";

TEST_F(Sprite3DGroupTest, CycleIsTotalFramesPlusOnePassesEndingInPlayEnd) {
    Files::put("g/clouds.xml", kClouds);
    auto g = group("g/clouds.xml");
    EXPECT_EQ(setupEnds, 1);
    ASSERT_EQ(g->numChildren(), 2);
    EXPECT_EQ(g->getChildAt(0), g->getChild("c")) << "children in document order";
    std::vector<int> endsAt;
    for (int p = 1; p <= 33; ++p) {
        frame();
        pass();
        // Adds one entry per pass at most, so a second "play_end" inside one pass would surface as
        // an extra entry on the next pass and break the spacing of 11.
        if (playEnds > int(endsAt.size())) endsAt.push_back(p);
    }
    EXPECT_THAT(endsAt, ::testing::ElementsAre(11, 22, 33));
    frame();
    pass();  // the step after "play_end" restores the starting values
    // The frame 9 tween left "c" at 0, so 5 can only come from its Sprite entry.
    EXPECT_EQ(g->getChild("c")->x, 5);
    EXPECT_EQ(g->cFrame, 1);
}

TEST_F(Sprite3DGroupTest, TweensMoveOverTheirFramesAndStartValuesJumpFirst) {
    Files::put("g/clouds.xml", kClouds);
    auto g = group("g/clouds.xml");
    auto c = g->getChild("c");
    std::vector<double> xs;
    for (int p = 1; p <= 9; ++p) {
        frame();  // tweens move on "enterFrame", before the pass
        pass();
        // The first tween lasts 7 - 3 + 1 = 5 frames of (105 - 5) / 5 = 20 each. As x is read
        // after the pass, entry 3 is still 5 and entry 9 already shows the start value 50.
        xs.push_back(c->x);
    }
    // Frame 3 starts the tween; it moves in the 5 display frames after.
    EXPECT_THAT(xs, ::testing::ElementsAre(5, 5, 5, 25, 45, 65, 85, 105, 50));
    frame();
    EXPECT_DOUBLE_EQ(c->x, 0) << "a one-frame tween from its start values";
    EXPECT_DOUBLE_EQ(c->alpha, 0.5);
}

TEST_F(Sprite3DGroupTest, PlaySwitchStopsAChildItsSpriteStarted) {
    Files::put("g/clouds.xml", kClouds);
    auto g = group("g/clouds.xml");
    auto d = g->getChild("d");
    // Has to be checked before the first step, because the Sprite entry's isPlay value lasts only
    // until frame 1.
    EXPECT_TRUE(d->isPlaying());
    frame();
    pass();
    EXPECT_FALSE(d->isPlaying()) << "the switch on frame 1 runs in the first step";
}

TEST_F(Sprite3DGroupTest, RePlayLeavesTweenedChildWhereItIsUntilTheNextStep) {
    Files::put("g/clouds.xml", kClouds);
    auto g = group("g/clouds.xml");
    auto c = g->getChild("c");
    for (int p = 0; p < 5; ++p) {
        frame();
        pass();
    }
    // After five passes x is 45, in the middle of the tween. Were it still running, the three
    // frames after rePlay() would carry it on to 105.
    const double where = c->x;
    g->rePlay();
    frame(3);
    EXPECT_EQ(c->x, where) << "the tween stopped";
    pass();
    EXPECT_EQ(c->x, 5);
    EXPECT_EQ(g->cFrame, 1);
}

// The tween of the still group begins on frame 1 and would pull "c" from 7 towards 100, so an
// unchanged 7 shows that a one-frame timeline takes no step at all.
TEST_F(Sprite3DGroupTest, SingleFrameTimelineNeverStepsAndStoppedGroupWaits) {
    Files::put(
        "g/still.xml",
        "<Group totalFrames=\"1\"><Sprite name=\"c\" x=\"7\" a=\"1\" sx=\"1\" sy=\"1\" imagePath=\"a.png\"/>"
        "<Tween name=\"c\" start=\"1\" end=\"2\" x=\"100\"/></Group>");
    Files::put("g/clouds.xml", kClouds);
    auto still = group("g/still.xml");
    auto stopped = group("g/clouds.xml", false);
    for (int p = 0; p < 30; ++p) {
        frame();
        pass();
    }
    EXPECT_EQ(playEnds, 0);
    EXPECT_EQ(still->getChild("c")->x, 7);
    EXPECT_EQ(stopped->cFrame, 0);
}

TEST_F(Sprite3DGroupTest, OneLoadPerDescriptionAndFailuresAnswerNoneAtOnce) {
    Files::put("g/clouds.xml", kClouds);
    auto first = std::make_shared<Sprite3DGroup>();
    auto second = std::make_shared<Sprite3DGroup>();
    first->setupUrl("g/clouds.xml");
    second->setupUrl("g/clouds.xml");
    frame(3);
    // Both groups asked before a frame had run, so the second request has to share the load
    // already under way.
    EXPECT_EQ(Files::loads()["g/clouds.xml"], 1);
    EXPECT_EQ(first->numChildren(), 2);
    EXPECT_EQ(second->numChildren(), 2);
    auto third = std::make_shared<Sprite3DGroup>();
    third->setupUrl("g/clouds.xml");
    EXPECT_EQ(third->numChildren(), 2) << "a cached description applies at once";
    third->setupUrl("g/clouds.xml");
    EXPECT_EQ(third->numChildren(), 2) << "the same URL again changes nothing";

    struct Case {
        const char* url;
        const char* body;  // nullptr: nothing to fetch
    };
    // The last two bodies are well-formed XML refused for their image path. From g/ one step up
    // reaches the root, and the two further steps leave it.
    for (Case c :
         {Case{"g/missing.xml", nullptr}, Case{"g/broken.xml", "<Group"},
          Case{"g/escape.xml", "<Group><Sprite name=\"a\" imagePath=\"../../../etc/passwd\"/></Group>"},
          Case{"g/absolute.xml", "<Group><Sprite name=\"a\" imagePath=\"/x.png\"/></Group>"}}) {
        if (c.body) Files::put(c.url, c.body);
        auto g = std::make_shared<Sprite3DGroup>();
        g->setupUrl(c.url);
        frame(3);
        EXPECT_EQ(g->numChildren(), 0) << c.url;
        // Asks again for a URL that has just failed; the count staying at 1 shows that failures
        // are remembered as well as descriptions.
        auto later = std::make_shared<Sprite3DGroup>();
        later->setupUrl(c.url);
        EXPECT_EQ(Files::loads()[c.url], 1) << c.url << ": refused once, not fetched again";
        EXPECT_EQ(later->numChildren(), 0);
    }
}

TEST_F(Sprite3DGroupTest, NewUrlWhileLoadingWinsAndSetupIsRefused) {
    Files::put("g/clouds.xml", kClouds);
    Files::put("g/still.xml", "<Group totalFrames=\"1\"><Sprite name=\"s\" imagePath=\"a.png\"/></Group>");
    auto g = std::make_shared<Sprite3DGroup>();
    g->setupUrl("g/clouds.xml");
    // Replaces the URL before a frame has run, so whatever the first load brings must not reach
    // the group.
    g->setupUrl("g/still.xml");
    frame(4);
    ASSERT_EQ(g->numChildren(), 1);
    EXPECT_TRUE(g->getChild("s"));
    EXPECT_FALSE(g->getChild("c"));
    EXPECT_THROW(g->setup(nullptr), std::logic_error);
    g->dispose();
    EXPECT_EQ(g->numChildren(), 0);
}

TEST(GroupXmlTest, ReadsAbsentAsZeroLastEntryWinsAndBoundsNumbers) {
    const std::string xml =
        "<G totalFrames=\"1e12\"><Sprite name=\"a\" x=\"nan\" y=\"-1e30\" imagePath=\"sub/../b.png\"/>"
        "<Tween name=\"a\" start=\"2\" end=\"4\" x=\"1\"/><Tween name=\"a\" start=\"2\" end=\"5\" x=\"2\" "
        "tx=\"\"/>"
        "<Play name=\"a\" frame=\"3\" isPlay=\"1\"/><Play name=\"a\" frame=\"3\" isPlay=\"0\"/></G>";
    auto read =
        GroupXml::read(std::span(reinterpret_cast<const uint8_t*>(xml.data()), xml.size()), "x/g.xml");
    ASSERT_TRUE(read) << read.error();
    const GroupXml& g = read.value();
    // Numbers out of range are brought to the nearest bound and not refused: 1e12 frames become
    // MAX_FRAMES and y of -1e30 becomes -MAX_COORD, while "nan" reads as 0.
    EXPECT_EQ(g.totalFrames, GroupXml::MAX_FRAMES);
    ASSERT_EQ(g.sprites.size(), 1u);
    // Image paths are resolved against the folder of the description: x/ with sub/../b.png
    // collapses to x/b.png.
    EXPECT_EQ(g.sprites[0].imageUrl, "x/b.png");
    EXPECT_EQ(g.sprites[0].init.x, 0);
    EXPECT_EQ(g.sprites[0].init.y, -int(GroupXml::MAX_COORD));
    EXPECT_EQ(g.sprites[0].init.a, 0);
    // Tweens are keyed by start frame and then by name, so the two entries for "a" on frame 2
    // collide and the later one, ending at 5, replaces the one ending at 4.
    EXPECT_EQ(g.tweens.at(2).at("a").end, 5);
    EXPECT_FALSE(g.tweens.at(2).at("a").needSetStart) << "an empty tx gives no start values";
    EXPECT_FALSE(g.plays.at(3).at("a"));
}

}  // namespace
}  // namespace gpu_test
