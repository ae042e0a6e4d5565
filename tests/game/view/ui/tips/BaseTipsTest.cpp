// The tooltip base: its shared pieces, the nine-piece frame and the row
// layout every panel is built with.
#include "game/view/ui/tips/BaseTips.h"

#include <gtest/gtest.h>

#include "TipsFixture.h"
#include "engine/ui/TouchBtn.h"
#include "runtime/text/TextField.h"

namespace {

// Builds small panels on the tooltip base and compares the resulting geometry with sums worked out
// in the tests. A build opens a row pass, adds text rows, then separators, and closes the pass,
// after which the panel's size can be read. The frame, text fields, lines and buttons are statics
// of the base, so a later build takes them away from an earlier panel and the order of builds
// inside a test matters. The closing test repeats a build with the fixture's skins switched off.
class Panel : public BaseTips {
public:
    // Text rows of the given widths (a run of "W"), then the lines.
    void build(const std::vector<std::string>& rows, int lines) {
        beginRows();
        // A null result is stored too, so an index in fields stays equal to the row's number once
        // the pool has run out.
        for (const auto& row : rows) fields.push_back(addTxtRow(row));
        for (int i = 0; i < lines; ++i) addLineRow();
        finishRows();
    }
    using BaseTips::panelH;
    using BaseTips::panelW;
    using BaseTips::setOutFrameSize;
    std::vector<rt::TextField*> fields;
};

class BaseTipsTest : public tipstest::TipsFixture {};

// Measured in the frame's own space, so the panel holding the frame has no influence. A missing
// piece gives an empty rectangle, which fails the size checks instead of crashing.
rt::Rectangle boxOf(const char* name) {
    auto piece = BaseTips::outFrame->getChildByName(name);
    return piece ? piece->getBounds(BaseTips::outFrame.get()) : rt::Rectangle{};
}

// With 12-pixel corners a 300 x 200 frame leaves 300 - 24 = 276 by 200 - 24 = 176 for the middle.
// The right column starts at 300 - 12 = 288 and the bottom row at 200 - 12 = 188.
TEST_F(BaseTipsTest, TheFrameStretchesEdgesAndMiddleAndKeepsItsCorners) {
    // Stops here if the corner size differs, since the boxes below are written out for 12.
    ASSERT_EQ(BaseTips::outFrameSize, 12);
    EXPECT_FALSE(BaseTips::outFrame->mouseEnabled());
    Panel::setOutFrameSize(300, 200);
    struct Case {
        const char* piece;
        rt::Rectangle box;
    } cases[] = {
        {"mc7", {0, 0, 12, 12}},   {"mc8", {12, 0, 276, 12}},   {"mc9", {288, 0, 12, 12}},
        {"mc4", {0, 12, 12, 176}}, {"mc5", {12, 12, 276, 176}}, {"mc6", {288, 12, 12, 176}},
        {"mc1", {0, 188, 12, 12}}, {"mc2", {12, 188, 276, 12}}, {"mc3", {288, 188, 12, 12}},
    };
    for (const Case& c : cases) {
        rt::Rectangle box = boxOf(c.piece);
        EXPECT_NEAR(box.x, c.box.x, 1e-9) << c.piece;
        EXPECT_NEAR(box.y, c.box.y, 1e-9) << c.piece;
        EXPECT_NEAR(box.width, c.box.width, 1e-9) << c.piece;
        EXPECT_NEAR(box.height, c.box.height, 1e-9) << c.piece;
    }
}

// Repeats the layout sum by hand: y starts at 16, a text row adds its height and 10, and the panel
// ends 10 below the last step. The width is the widest content plus 32, held between 262 and 335.
TEST_F(BaseTipsTest, RowsStackOnTheRunningYAndThePanelWidthIsHeldInRange) {
    const std::string narrow = "<FONT SIZE=\"20\">短</FONT>";
    const std::string wide = "<FONT SIZE=\"20\">" + std::string(40, 'W') + "</FONT>";
    struct Case {
        std::vector<std::string> rows;
        int lines;
    } cases[] = {{{narrow}, 0}, {{narrow, narrow}, 2}, {{wide}, 1}};
    for (const Case& c : cases) {
        Panel panel;
        panel.build(c.rows, c.lines);
        int y = 16;
        int widest = 0;
        for (rt::TextField* field : panel.fields) {
            ASSERT_TRUE(field);
            EXPECT_EQ(field->parent(), &panel);
            EXPECT_EQ(field->x(), 16);
            EXPECT_EQ(field->y(), y);
            // The box is larger than its text, but the running y grows by the text height plus 10,
            // so a box reaches 10 pixels into the row below it.
            EXPECT_EQ(field->boxWidth(), static_cast<int>(field->textWidth()) + 15);
            EXPECT_EQ(field->boxHeight(), static_cast<int>(field->textHeight()) + 20);
            // The height is cut to a whole number row by row; adding the fractions first could
            // give another sum.
            y += static_cast<int>(field->textHeight()) + 10;
            widest = std::max(widest, static_cast<int>(field->textWidth()));
        }
        // A separator is 2 high with a gap of 10, so two of them add 24.
        y += c.lines * (2 + 10);
        // Separators count as 200 wide: 200 + 32 = 232, still under the least width of 262.
        widest = std::max(widest, c.lines ? 200 : 0);
        EXPECT_EQ(panel.panelW, std::clamp(widest + 32, 262, 335)) << c.rows.size();
        EXPECT_EQ(panel.panelH, y + 10);
        // Index 0 puts the frame beneath the rows.
        EXPECT_EQ(panel.getChildAt(0), BaseTips::outFrame);
        const std::shared_ptr<rt::DisplayObject> lines[] = {BaseTips::line1, BaseTips::line2};
        // Lines are stretched after the width is known: 262 - 32 = 230, or 335 - 32 = 303 for the
        // wide row.
        for (int i = 0; i < c.lines; ++i) EXPECT_NEAR(lines[i]->width(), panel.panelW - 32, 1e-9);
    }
    EXPECT_GT(Panel().panelW, -1);
    // The wide row pushed the width to the greatest.
    Panel last;
    last.build({wide}, 0);
    EXPECT_EQ(last.panelW, 335);
}

TEST_F(BaseTipsTest, BuildingAgainTakesThePiecesBackAndResetsTheLines) {
    Panel first, second;
    first.build({"<FONT SIZE=\"20\">一</FONT>"}, 1);
    EXPECT_NEAR(BaseTips::line1->width(), first.panelW - 32, 1e-9);
    second.build({"<FONT SIZE=\"20\">二</FONT>"}, 0);
    EXPECT_EQ(BaseTips::outFrame->parent(), &second);
    EXPECT_EQ(BaseTips::txtList[0]->parent(), &second);
    EXPECT_EQ(BaseTips::line1->parent(), &first) << "a line not taken stays where it was";
    // The second pass restores the width of 200 although it adds no line, so a stretched width
    // does not carry over.
    EXPECT_NEAR(BaseTips::line1->width(), BaseTips::lineW, 1e-9);
    EXPECT_EQ(BaseTips::lineW, 200);

    // Twenty text rows at most.
    Panel full;
    full.build(std::vector<std::string>(21, "<FONT SIZE=\"20\">行</FONT>"), 5);
    EXPECT_TRUE(full.fields[19]);
    EXPECT_FALSE(full.fields[20]);
}

TEST_F(BaseTipsTest, ButtonsAreNamedAfterTheirFieldsAndFoundOnTheUiLayout) {
    const std::pair<const char*, std::shared_ptr<TouchBtn>> buttons[] = {
        {"sellBtn", BaseTips::sellBtn},
        {"useBtn", BaseTips::useBtn},
        {"wearBtn", BaseTips::wearBtn},
        {"unloadBtn", BaseTips::unloadBtn},
        {"getBtn", BaseTips::getBtn},
        {"storeBtn", BaseTips::storeBtn},
        {"splitJointBtn", BaseTips::splitJointBtn},
        {"eatBtn", BaseTips::eatBtn},
        {"fixBtn", BaseTips::fixBtn},
        {"pickUpBtn", BaseTips::pickUpBtn},
        {"swapEquBtn", BaseTips::swapEquBtn},
        {"mergeBtn", BaseTips::mergeBtn},
        {"sourceBtn", BaseTips::sourceBtn},
        {"putInBtn", BaseTips::putInBtn},
        {"takeOutBtn", BaseTips::takeOutBtn},
    };
    for (const auto& [name, btn] : buttons) {
        ASSERT_TRUE(btn) << name;
        EXPECT_EQ(btn->name(), name);
        EXPECT_EQ(btn->totalFrames(), 2) << name << " comes from its skin";
    }
    EXPECT_EQ(BaseTips::rmbIcon->name(), "rmbIcon");
    EXPECT_EQ(BaseTips::goldIcon->name(), "goldIcon");

    // The UI is laid out at half the stage's pixels.
    ViewManager::ALL_LAYER->setScaleX(2);
    ViewManager::ALL_LAYER->setScaleY(2);
    Panel panel;
    panel.setX(100);
    panel.setY(50);
    panel.build({}, 0);
    BaseTips::mergeBtn->setX(30);
    BaseTips::mergeBtn->setY(40);
    panel.addChild(BaseTips::mergeBtn);
    // The panel lives on the stack, so the pointer gets an empty deleter. It has to leave the
    // layer before the test returns, or the layer would keep a dangling pointer.
    layer->addChild(std::shared_ptr<Panel>(&panel, [](Panel*) {}));
    // The expected point is 100 + 30 and 50 + 40; the layer's scale of 2 must not turn it into 260
    // and 180.
    rt::Point p = BaseTips::getBtnXY("mergeBtn");
    EXPECT_DOUBLE_EQ(p.x, 130);
    EXPECT_DOUBLE_EQ(p.y, 90);
    // An unknown name gives the origin, which a caller cannot tell from a button standing there.
    rt::Point none = BaseTips::getBtnXY("noSuchBtn");
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.y, 0);
    layer->removeChild(&panel);
}

class BaseTipsWithoutSkinsTest : public tipstest::TipsFixture {
protected:
    void SetUp() override {
        // Cleared ahead of the base set-up, so that set-up already runs with the flag off.
        withSkins = false;
        TipsFixture::SetUp();
    }
};

// The frame, fields, lines and named buttons must exist even without art, so building a panel
// needs no null checks; the corner size falls to 0 and the width to its minimum.
TEST_F(BaseTipsWithoutSkinsTest, AMovieWithoutThePiecesStillGivesPanelsSomethingToPlace) {
    EXPECT_TRUE(BaseTips::outFrame);
    EXPECT_EQ(BaseTips::outFrameSize, 0);
    for (const auto& field : BaseTips::txtList) EXPECT_TRUE(field);
    EXPECT_TRUE(BaseTips::line4);
    ASSERT_TRUE(BaseTips::takeOutBtn);
    EXPECT_EQ(BaseTips::takeOutBtn->name(), "takeOutBtn");
    Panel panel;
    panel.build({"<FONT SIZE=\"20\">文字</FONT>"}, 4);
    EXPECT_EQ(panel.panelW, 262);
}

}  // namespace
