// The help popup: the row's text over a dimmed stage, the drag scroll that
// only long texts get, and the two buttons that close it.
#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../../ViewFixture.h"
#include "engine/touch/Touch.h"
#include "game/data/table/UiHelpTable.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace {

using rt::PointerPhase;

// The window starts at stage (220, 170) once the skin sits at the centre. The
// rule above the text makes the content taller than its text.
const char* const SKIN = R"(<skins>
<sprite class="asset.ui.TxtTips"><text name="txt"/></sprite>
<sprite class="asset.ui.HelpMc">
  <shape name="panel"><rect x="-300" y="-220" width="600" height="440" fill="#1C2330"/></shape>
  <sprite name="contentMc" x="-260" y="-150">
    <shape name="rule"><rect y="-6" width="520" height="2" fill="#C9A35A"/></shape>
    <text name="explainTxt" width="520" height="40" html="true" wordWrap="true"/>
  </sprite>
  <shape name="maskMc" x="-260" y="-150"><rect width="520" height="200" fill="#000000"/></shape>
  <sprite name="helpCloseBtn" x="250" y="-210"><shape><rect width="40" height="40" fill="#990000"/></shape></sprite>
  <sprite name="helpTrueBtn" x="-60" y="160"><shape><rect width="120" height="44" fill="#996600"/></shape></sprite>
</sprite>
</skins>
)";

constexpr int SHORT_ID = 101001;
constexpr int LONG_ID = 101002;

// Thirty of these lines are taller than the 200 pixel window of the skin, which the glide test
// asserts before it drags.
std::string lines(int n) {
    std::string html;
    for (int i = 0; i < n; ++i) html += "第" + std::to_string(i) + "行说明<br>";
    return html;
}

// Writes SKIN to where the public skin is looked up, takes the stage of the world and fills the
// help table with a short and a long row.
class UiHelpFrameTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        writeSkin(UiLayer::publicAssetUrl(), SKIN);
        stage = worldStage();
        // addRow writes through the table without a check, so the table has to be emplaced first.
        UiHelpTable::data.emplace();
        addRow(SHORT_ID, "<font color=\"#FFFFFF\">短说明</font>");
        addRow(LONG_ID, lines(30));
    }
    static void addRow(int id, std::string txt) {
        auto vo = std::make_shared<UiHelpTableVO>();
        vo->id = id;
        vo->txt = std::move(txt);
        (*UiHelpTable::data)[id] = vo;
    }
    // show() brings the frame up and update() then gives it the row to display. A failed cast
    // gives null, left for the test's own assertion.
    std::shared_ptr<UiHelpFrame> open(int id) {
        auto help = std::dynamic_pointer_cast<UiHelpFrame>(PopupLayer::show(FrameClass::of<UiHelpFrame>()));
        if (help) help->update(id);
        return help;
    }
    // A press at (x, y), a drag by dy over a few frames, and the release.
    void drag(double x, double y, double dy) {
        stage->injectPointer(PointerPhase::Down, x, y);
        frames(1);
        // Four equal moves with a frame after each: for dy -180 the finger passes -45, -90 and
        // -135 and ends at -180. The release has no frame after it, so a caller has to run frames
        // before it looks at the glide.
        for (int step = 1; step <= 4; ++step) {
            stage->injectPointer(PointerPhase::Move, x, y + dy * step / 4);
            frames(1);
        }
        stage->injectPointer(PointerPhase::Up, x, y + dy);
    }
    void tap(double x, double y) { tapOn(*stage, x, y); }
    static bool onHost(const std::shared_ptr<rt::DisplayObject>& object) {
        return object->parent() == PopupLayer::instance.get();
    }

    std::shared_ptr<rt::Stage> stage;
};

TEST_F(UiHelpFrameTest, OpensCentredOverABackdropOnePixelBeyondTheStage) {
    StageManager::width = 1136;
    StageManager::height = 640;
    auto help = open(SHORT_ID);
    ASSERT_TRUE(help);
    ASSERT_TRUE(help->skin);
    const auto& host = PopupLayer::instance;
    ASSERT_EQ(host->numChildren(), 2);
    EXPECT_EQ(host->getChildAt(0), help->bg);
    EXPECT_EQ(host->getChildAt(1), help->skin);
    EXPECT_EQ(help->skin->x(), 568);
    EXPECT_EQ(help->skin->y(), 320);
    EXPECT_EQ(help->SPEED, 9);
    auto box = help->bg->getBounds(host.get());
    EXPECT_EQ(box.x, -1);
    EXPECT_EQ(box.y, -1);
    EXPECT_EQ(box.width, 1138);
    EXPECT_EQ(box.height, 642);

    // The stage shrinks: the backdrop follows and the skin re-centres.
    StageManager::width = 961;
    StageManager::height = 641;
    // align() works from the sizes in StageManager, so they are set first. The odd sizes show that
    // the centre is cut to whole pixels: 961 / 2 = 480.5 gives 480 and 641 / 2 = 320.5 gives 320.
    host->align();
    box = help->bg->getBounds(host.get());
    EXPECT_EQ(box.width, 963);
    EXPECT_EQ(box.height, 643);
    EXPECT_EQ(help->skin->x(), 480);
    EXPECT_EQ(help->skin->y(), 320);
}

TEST_F(UiHelpFrameTest, ShowsTheRowTextWithRoomBelowAndNothingForAMissingRow) {
    auto help = open(SHORT_ID);
    ASSERT_TRUE(help);
    EXPECT_EQ(help->explainTxt->text(), "短说明");
    EXPECT_EQ(help->explainTxt->height(), help->explainTxt->textHeight() + 20);
    // An id without a row, and further down a table that is gone, both clear the field, so the
    // text of the row shown before does not stay.
    help->update(999999);
    EXPECT_EQ(help->explainTxt->text(), "");
    UiHelpTable::reset();
    help->update(SHORT_ID);
    EXPECT_EQ(help->explainTxt->text(), "");
}

TEST_F(UiHelpFrameTest, OnlyATextTallerThanTheWindowScrolls) {
    auto help = open(SHORT_ID);
    ASSERT_TRUE(help);
    // Read after update(), so this height already holds the 20 pixels of room, and the window is
    // compared with that sum: an equal window does not scroll, one pixel less does.
    const double textHeight = help->explainTxt->height();
    struct Case {
        double windowHeight;
        bool scrolls;
    } cases[] = {{textHeight, false}, {textHeight - 1, true}};
    for (const Case& c : cases) {
        help->maskMc->setHeight(c.windowHeight);
        // Whether the text can be dragged is settled in update(), so it runs after the window has
        // its new height; the content then goes back to rest to give both cases the same start.
        help->update(SHORT_ID);
        help->contentMc->setY(help->CONTENT_MC_Y);
        drag(300, 200, -40);
        frames(30);
        if (c.scrolls)
            EXPECT_LT(help->contentMc->y(), help->CONTENT_MC_Y) << c.windowHeight;
        else
            EXPECT_EQ(help->contentMc->y(), help->CONTENT_MC_Y) << c.windowHeight;
    }
}

TEST_F(UiHelpFrameTest, ALongTextFollowsTheFingerGlidesAndStaysInItsRange) {
    auto help = open(LONG_ID);
    ASSERT_TRUE(help);
    const double rest = help->CONTENT_MC_Y;
    ASSERT_GT(help->explainTxt->height(), help->maskMc->height());
    // The events are sent one at a time and not through drag(), so the content can be compared
    // after each move: 50 pixels of finger are 50 pixels of content.
    stage->injectPointer(PointerPhase::Down, 300, 300);
    frames(1);
    stage->injectPointer(PointerPhase::Move, 300, 250);
    frames(1);
    EXPECT_EQ(help->contentMc->y(), rest - 50);
    stage->injectPointer(PointerPhase::Move, 300, 200);
    frames(1);
    EXPECT_EQ(help->contentMc->y(), rest - 100);
    stage->injectPointer(PointerPhase::Up, 300, 200);
    frames(1);
    const double released = help->contentMc->y();
    frames(60);
    EXPECT_LT(help->contentMc->y(), released) << "glides on in the drag's direction";
    const double glided = help->contentMc->y();
    frames(10);
    EXPECT_EQ(help->contentMc->y(), glided) << "and stops";

    // Far past the end: held at the window's start less the overflow. The
    // finger stays inside the window: a move that ends over the stage would
    // leave the recogniser holding the stage, and with it the frame.
    for (int i = 0; i < 6; ++i) {
        drag(300, 365, -180);
        frames(60);
    }
    // Uses the height of the whole content, which the rule above the text makes larger than the
    // text field. With a content of 700 in the window of 200 at -150 the end is -150 - (700 - 200)
    // = -650; the position is expected cut to a whole pixel.
    const double lowest = help->maskMc->y() - (help->contentMc->height() - help->maskMc->height());
    EXPECT_EQ(help->contentMc->y(), static_cast<int>(lowest));
    for (int i = 0; i < 6; ++i) {
        drag(300, 185, 180);
        frames(60);
    }
    EXPECT_EQ(help->contentMc->y(), help->maskMc->y());
}

// If update() left the content where the long text had been dragged, the short text would lie
// above the window with no drag to bring it back.
TEST_F(UiHelpFrameTest, AShortTextAfterAScrolledLongOneRestsAndDoesNotDrag) {
    auto help = open(LONG_ID);
    ASSERT_TRUE(help);
    drag(300, 300, -120);
    frames(60);
    ASSERT_LT(help->contentMc->y(), help->CONTENT_MC_Y);
    help->update(SHORT_ID);
    EXPECT_EQ(help->contentMc->y(), help->CONTENT_MC_Y);
    drag(300, 200, -80);
    frames(60);
    EXPECT_EQ(help->contentMc->y(), help->CONTENT_MC_Y);
}

TEST_F(UiHelpFrameTest, BothButtonsCloseTheFrameWhichReopensWithItsLastText) {
    const auto& cls = FrameClass::of<UiHelpFrame>();
    // Both points lie inside their buttons with the skin's centre at (480, 320): the close button
    // spans 730 to 770 by 110 to 150, the other one 420 to 540 by 480 to 524.
    struct Case {
        const char* button;
        double x, y;  // on the stage
    } cases[] = {{"helpCloseBtn", 750, 130}, {"helpTrueBtn", 480, 500}};
    for (const Case& c : cases) {
        auto help = open(SHORT_ID);
        ASSERT_TRUE(help) << c.button;
        ASSERT_TRUE(onHost(help->skin));
        tap(c.x, c.y);
        EXPECT_FALSE(onHost(help->skin)) << c.button;
        EXPECT_FALSE(onHost(help->bg)) << c.button;
        EXPECT_FALSE(PopupLayer::isShowing(cls))
            << c.button << ": closed through its host, which counts it no more";

        // Back without a new update: the text it had.
        EXPECT_EQ(PopupLayer::show(cls), help);
        EXPECT_TRUE(onHost(help->bg));
        EXPECT_TRUE(onHost(help->skin));
        EXPECT_EQ(help->explainTxt->text(), "短说明");
        tap(300, 200);  // a tap on the text closes nothing
        EXPECT_TRUE(onHost(help->skin)) << c.button;
        PopupLayer::hide(cls);
    }
}

TEST_F(UiHelpFrameTest, WithoutItsSkinTheFrameShowsNothingAndNeverFails) {
    // With the registry empty the skin class cannot be created, so the frame comes back with a
    // null skin. show(), align() and hide() are then called directly to prove that they cope with
    // that.
    rt::ClassRegistry::instance().clear();
    auto help = open(SHORT_ID);
    ASSERT_TRUE(help);
    EXPECT_FALSE(help->skin);
    EXPECT_EQ(PopupLayer::instance->numChildren(), 0);
    help->show();
    help->align();
    help->hide();
    EXPECT_EQ(PopupLayer::instance->numChildren(), 0);
}

}  // namespace
