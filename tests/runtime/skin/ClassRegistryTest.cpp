/*
 * Loads small skin libraries from text into a class registry and checks which classes it then
 * knows and what objects it makes of them. A load either adds the library's new classes and
 * returns their number, or fails with the file, line and reason and adds nothing. Objects are
 * built later, on create, when parts and code bases are looked up by name. The tests therefore
 * cover names that are still undefined, cycles, bounds on size and depth, and objects that live
 * longer than their registry. The registry and its log lines come from the SkinWorld base.
 */
#include "runtime/skin/ClassRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SkinTestSupport.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/skin/SkinBuilder.h"

namespace rt {
namespace {

// GoogleTest builds a new fixture for each test, so no classes or log lines carry over from one to
// the next.
struct ClassRegistryTest : ::testing::Test, test::SkinWorld {};

// The two libraries define the same class, and the name of the child tells which definition an
// object was made from.
constexpr const char* RED_BOX =
    R"(<sprite class="asset.ui.Box"><shape name="red"><rect width="10" height="10" fill="#FF0000"/></shape></sprite>)";
constexpr const char* BLUE_BOX =
    R"(<sprite class="asset.ui.Box"><shape name="blue"><rect width="10" height="10" fill="#0000FF"/></shape></sprite>)";

TEST_F(ClassRegistryTest, FirstDefinitionOfANameWins) {
    ASSERT_EQ(load(RED_BOX, "a.skn").value(), 1);
    auto second =
        load(std::string(BLUE_BOX) + R"(<sound class="asset.sound.button" file="button.mp3"/>)", "b.skn");
    ASSERT_TRUE(second) << second.error();
    EXPECT_EQ(second.value(), 1);  // only the sound was new

    auto box = classes.create<Sprite>("asset.ui.Box");
    ASSERT_TRUE(box);
    EXPECT_EQ(test::childNames(*box), "red");
    // The file name in the library is relative and comes back joined to the library's folder.
    EXPECT_EQ(classes.soundFile("asset.sound.button"), std::filesystem::path("/nowhere/button.mp3"));
    // Loading a library again is no error: its known names are skipped and the count of new
    // classes is 0. Only a name given twice within one library is refused, as the table of faults
    // shows.
    EXPECT_EQ(load(RED_BOX, "a.skn").value(), 0);
}

TEST_F(ClassRegistryTest, AnUndefinedClassGivesNoObject) {
    ASSERT_TRUE(load(R"(<sound class="asset.sound.button" file="button.mp3"/>)"));
    EXPECT_FALSE(classes.has("asset.ui.Missing"));
    EXPECT_EQ(classes.create("asset.ui.Missing"), nullptr);
    EXPECT_EQ(classes.create(""), nullptr);
    // Asking for an unknown name is an ordinary question with an empty answer: null, None or no
    // file, depending on the method.
    EXPECT_EQ(classes.kind("asset.ui.Missing"), SkinClassKind::None);
    // A sound is a class but no display object.
    EXPECT_TRUE(classes.has("asset.sound.button"));
    EXPECT_EQ(classes.kind("asset.sound.button"), SkinClassKind::Sound);
    EXPECT_EQ(classes.create("asset.sound.button"), nullptr);
    EXPECT_EQ(classes.bitmapData("asset.sound.button"), nullptr);
    EXPECT_FALSE(classes.soundFile("asset.ui.Missing"));
}

// Each library holds a good class first, so the table also shows that a
// fault anywhere keeps the classes before it out.
struct BadLibrary {
    const char* body;
    int line;  // counted from the <skins> line
    const char* says;
};

class MalformedLibraryTest : public ::testing::TestWithParam<BadLibrary>, public test::SkinWorld {};

TEST_P(MalformedLibraryTest, LoadsNothingAndSaysWhereAndWhy) {
    // This library is loaded before the bad one and must still be there afterwards: a failed load
    // takes back nothing but its own classes.
    ASSERT_TRUE(load(R"(<sprite class="asset.ui.Other"/>)", "other.skn"));
    const BadLibrary& bad = GetParam();
    auto result = load(std::string("<sprite class=\"asset.ui.Good\"/>\n") + bad.body, "ui/bad.skn");
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().find("ui/bad.skn:" + std::to_string(bad.line) + ":"), std::string::npos)
        << result.error();
    EXPECT_NE(result.error().find(bad.says), std::string::npos) << result.error();
    EXPECT_FALSE(classes.has("asset.ui.Good"));
    // Some rows define this class correctly ahead of the fault, and even then it must not be kept.
    EXPECT_FALSE(classes.has("asset.ui.Later"));
    EXPECT_TRUE(classes.has("asset.ui.Other"));
    ASSERT_FALSE(logged.empty());
    // The fault goes to the log as well as to the caller, so it can be found even if the result is
    // dropped.
    EXPECT_NE(logged.back().find("ui/bad.skn:"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, MalformedLibraryTest,
    ::testing::Values(
        BadLibrary{"<sprite class=\"asset.ui.Later\">\n<shape></sprite>", 4, "XML"},
        BadLibrary{"<sprite class=\"asset.ui.Later\">\n<rectangle/></sprite>", 4,
                   "<rectangle> cannot be inside"},
        BadLibrary{"<sprite class=\"asset.ui.Later\">\n<shape nmae=\"a\"/></sprite>", 4,
                   "no attribute \"nmae\""},
        BadLibrary{"<sprite class=\"asset.ui.Later\">\n<shape x=\"1O\"/></sprite>", 4, "not a number"},
        BadLibrary{"<sprite class=\"asset.ui.Later\">\n<shape alpha=\"2\"/></sprite>", 4,
                   "must lie in 0 .. 1"},
        BadLibrary{"<sprite class=\"asset.ui.Later\">\n<shape>\n<fill color=\"red\"/></shape></sprite>", 5,
                   "not a colour"},
        BadLibrary{"<sprite class=\"asset.ui.Later\"/>\n<clip class=\"asset.ui.Later\"/>", 4,
                   "a second time"},
        BadLibrary{
            "<sprite class=\"asset.ui.Later\"/>\n<bitmap class=\"asset.ui.Pic\" file=\"../secret.png\"/>", 4,
            "outside the library's folder"},
        BadLibrary{"<bitmap class=\"asset.ui.Later\" file=\"/etc/passwd\"/>", 3,
                   "outside the library's folder"},
        BadLibrary{"<clip class=\"asset.ui.Later\">\n<frame/>\n<shape frames=\"3\"/></clip>", 5,
                   "on frame 3"},
        BadLibrary{"<clip class=\"asset.ui.Later\" totalFrames=\"100000\"/>", 3, "totalFrames"},
        BadLibrary{"<sprite class=\"asset.ui.Later\">\n<frame/></sprite>", 4, "make it a <clip>"},
        BadLibrary{"<sprite class=\"asset.ui.Later\">\n<instance name=\"me\"/></sprite>", 4,
                   "needs \"class\""},
        BadLibrary{"<sprite class=\"asset ui\"/>", 3, "class name"},
        BadLibrary{"<widget class=\"asset.ui.Later\"/>", 3, "is no class"},
        // A symbol that contains itself, directly or through others.
        BadLibrary{"<sprite class=\"asset.ui.Later\">\n<instance class=\"asset.ui.Later\"/></sprite>", 4,
                   "contains itself"},
        BadLibrary{
            "<sprite class=\"asset.ui.Later\">\n<sprite><instance class=\"asset.ui.B\"/></sprite></sprite>\n"
            "<sprite class=\"asset.ui.B\">\n<instance class=\"asset.ui.Later\"/></sprite>",
            6, "asset.ui.B > asset.ui.Later > asset.ui.B"}));

TEST_F(ClassRegistryTest, ACycleThroughAnEarlierLibraryIsRefusedToo) {
    // A class may name a part that no library has defined yet, so this load succeeds and leaves
    // asset.ui.B open.
    ASSERT_TRUE(
        load(R"(<sprite class="asset.ui.A"><instance name="b" class="asset.ui.B"/></sprite>)", "a.skn"));
    // Defining asset.ui.B would now close the ring A, B, A. The check has to follow classes of
    // earlier libraries too, and the new library is the one refused.
    auto result = load("<sprite class=\"asset.ui.B\">\n<instance class=\"asset.ui.A\"/></sprite>", "b.skn");
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().find("b.skn:3: "), std::string::npos) << result.error();
    EXPECT_FALSE(classes.has("asset.ui.B"));
    auto a = classes.create<Sprite>("asset.ui.A");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->numChildren(), 0);  // its part's class stays undefined
}

TEST_F(ClassRegistryTest, AMissingFileIsReportedByName) {
    auto result = classes.load("/nowhere/at/all.skn");
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().find("/nowhere/at/all.skn"), std::string::npos);
}

// A clip class of the engine's kind: it stops at once, as a two-state button does.
struct TestButton : MovieClip {
    // The base class needs its timeline before stop() can act on it, and stopping here means the
    // object never plays, whoever makes it.
    explicit TestButton(std::shared_ptr<const Timeline> timeline) : MovieClip(std::move(timeline)) {
        stop();
        setMouseChildren(false);
    }
};

// A code base that is no clip, used below for a class that has two frames.
struct NoMouse : Sprite {
    NoMouse() {
        setMouseEnabled(false);
        setMouseChildren(false);
    }
};

TEST_F(ClassRegistryTest, SymbolsAreMadeAsTheCodeBaseTheyName) {
    ASSERT_TRUE(load(R"(
        <clip class="asset.ui.Btn" base="TestButton">
          <frame label="noSound"><shape name="up"/></frame>
          <frame><shape name="down"/></frame>
        </clip>
        <clip class="asset.ui.Quiet" base="NoMouse">
          <frame><shape name="one"/></frame>
          <frame><shape name="two"/></frame>
        </clip>
        <sprite class="asset.ui.Odd" base="NotRegistered"><shape name="art"/></sprite>)"));
    // Registered after the library: bases are looked up when an object is made.
    classes.registerBase("TestButton", [](auto timeline) { return std::make_shared<TestButton>(timeline); });
    // The maker is handed the timeline but may ignore it, as this one does; the frame's parts are
    // still put into the object.
    classes.registerBase("NoMouse", [](auto) { return std::make_shared<NoMouse>(); });
    // A base name can be registered once. The second maker is turned down with false, and the
    // object made below still has the mouse switched off, so the first one stays in force.
    EXPECT_FALSE(classes.registerBase("NoMouse", [](auto) { return std::make_shared<Sprite>(); }));

    auto button = classes.create<TestButton>("asset.ui.Btn");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->totalFrames(), 2);
    EXPECT_EQ(button->currentFrameLabel(), "noSound");
    EXPECT_FALSE(button->isPlaying());
    EXPECT_FALSE(button->mouseChildren());
    button->gotoAndStop(2);
    EXPECT_EQ(test::childNames(*button), "down");

    // A base that is no clip shows frame 1.
    auto quiet = classes.create<NoMouse>("asset.ui.Quiet");
    ASSERT_TRUE(quiet);
    EXPECT_EQ(test::childNames(*quiet), "one");
    EXPECT_FALSE(quiet->mouseEnabled());

    // An unregistered base does not stop the creation: the object is made as the plain kind of its
    // element, here a sprite and no clip.
    auto odd = classes.create("asset.ui.Odd");
    ASSERT_TRUE(odd);
    EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(odd), nullptr);
    // Made a second time on purpose: the count of log lines below shows that the unknown base is
    // reported once, not per object.
    classes.create("asset.ui.Odd");
    int told = 0;
    for (const auto& line : logged) told += line.find("NotRegistered") != std::string::npos;
    EXPECT_EQ(told, 1);
}

TEST_F(ClassRegistryTest, ObjectsOutliveTheirRegistry) {
    std::shared_ptr<MovieClip> clip;
    {
        test::SkinWorld other;
        ASSERT_TRUE(other.load(R"(<clip class="asset.ui.C">
            <frame><shape name="a"/></frame><frame><shape name="b"/></frame></clip>)"));
        // The clip is kept beyond the block while the registry goes. Frame 2 needs a part that was
        // not made yet, so the later jump has to ask for something whose maker no longer exists.
        clip = other.classes.create<MovieClip>("asset.ui.C");
        ASSERT_TRUE(clip);
        EXPECT_EQ(test::childNames(*clip), "a");
    }
    clip->gotoAndStop(2);  // its parts can no longer be made: none appear, nothing breaks
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(clip->numChildren(), 0);
}

TEST_F(ClassRegistryTest, AHugeFanOutIsCutAtTheCreationBound) {
    // Ten levels of ten instances each would be 10^10 objects.
    std::string body = R"(<sprite class="asset.ui.L0"><shape name="leaf"/></sprite>)";
    // Each level only refers to the one below by name, so the text stays small and loading
    // succeeds; the growth comes when an object is created.
    for (int level = 1; level <= 10; ++level) {
        body += "<sprite class=\"asset.ui.L" + std::to_string(level) + "\">";
        for (int i = 0; i < 10; ++i)
            body += "<instance class=\"asset.ui.L" + std::to_string(level - 1) + "\"/>";
        body += "</sprite>";
    }
    ASSERT_TRUE(load(body));
    auto top = classes.create("asset.ui.L10");
    ASSERT_TRUE(top);
    EXPECT_LE(test::countObjects(*top), SkinBuilder::MAX_OBJECTS + 1);
    EXPECT_NE(logged.back().find("left out"), std::string::npos);
    // The next creation has a budget of its own.
    EXPECT_EQ(test::countObjects(*classes.create("asset.ui.L2")), 1 + 10 + 100 + 100);
}

TEST_F(ClassRegistryTest, DeepNestingIsCutAtTheDepthBound) {
    std::string body = R"(<sprite class="asset.ui.D0"><shape name="leaf"/></sprite>)";
    for (int level = 1; level <= 40; ++level) {
        body += "<sprite class=\"asset.ui.D" + std::to_string(level) +
                "\"><instance name=\"in\" class=\"asset.ui.D" + std::to_string(level - 1) + "\"/></sprite>";
    }
    ASSERT_TRUE(load(body));
    auto top = classes.create<Sprite>("asset.ui.D40");
    ASSERT_TRUE(top);
    int depth = 1;
    // The walk follows the child called "in" and starts at 1 for the top. The shape in D0 has
    // another name and is not counted.
    for (auto c = top->getChild<Sprite>("in"); c; c = c->getChild<Sprite>("in")) ++depth;
    EXPECT_EQ(depth, SkinBuilder::MAX_DEPTH);
    // Thirty levels are within it.
    EXPECT_EQ(test::countObjects(*classes.create("asset.ui.D30")), 32);
}

TEST_F(ClassRegistryTest, ATimelineOfTooManyPlacementsIsRefused) {
    std::string parts;
    // A part without a frame range stands on all frames, so the cost is parts times frames: 700 *
    // 30 = 21000 is over the bound, 700 * 20 = 14000 is within it.
    for (int i = 0; i < 700; ++i) parts += "<shape/>";
    auto result = load("<clip class=\"asset.ui.Long\" totalFrames=\"30\">" + parts + "</clip>");
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().find("more than 20000 parts"), std::string::npos) << result.error();
    // 1400 parts in one frame are far below 20000, so this refusal comes from a separate, lower
    // bound on a single sprite.
    EXPECT_FALSE(load("<sprite class=\"asset.ui.Wide\">" + parts + parts + "</sprite>"));
    EXPECT_TRUE(load("<clip class=\"asset.ui.Short\" totalFrames=\"20\">" + parts + "</clip>"));
}

}  // namespace
}  // namespace rt
