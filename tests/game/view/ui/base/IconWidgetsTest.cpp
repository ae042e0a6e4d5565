// The icon widgets over the real cache: shared loads, placement from the
// logical point, the placeholder square, repeated ids, dropped waits, the
// name box of chat portraits and the icon cell's parts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "IconTestSupport.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/BaseIcon.h"
#include "game/view/ui/base/IconBitmap.h"
#include "game/view/ui/base/IconPic.h"
#include "game/view/ui/base/RoleIconWithName.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/FontSetup.h"
#include "runtime/text/TextField.h"

namespace {

using icon_test::Files;
using icon_test::png;

// A test supplies pictures with put(), asks for them with update() and turns the loop with
// settle(). A check made before settle() therefore sees the widget while its load is still
// pending.
class IconWidgetsTest : public icon_test::IconFixture {
protected:
    // The drawn position, which IconBitmap's own x() and y() hide.
    static double drawnX(const IconBitmap& icon) { return icon.rt::Bitmap::x(); }
    static double drawnY(const IconBitmap& icon) { return icon.rt::Bitmap::y(); }
};

TEST_F(IconWidgetsTest, TwoWidgetsShareOneLoadAndAThirdTakesThePictureAtOnce) {
    put(IconLoad::getUrl(11), png(80, 80, 0xAA0000));
    int done = 0;
    auto a = std::make_shared<IconBitmap>();
    auto b = std::make_shared<IconBitmap>();
    a->update(11, rt::listener([&done] { ++done; }));
    b->update(11, rt::listener([&done] { ++done; }));
    // MemoryLoad answers from a posted listener, so no picture can have arrived before the loop
    // has turned.
    EXPECT_FALSE(a->bitmapData());
    settle();
    EXPECT_EQ(done, 2);
    // Both widgets asked before the first answer came, so the second has to join the pending load;
    // a load of its own would add a second entry to reads().
    EXPECT_EQ(Files::reads().size(), 1u);
    ASSERT_TRUE(a->bitmapData());
    EXPECT_EQ(a->bitmapData(), b->bitmapData());

    // There is no settle() between this request and the checks below, so for a cached picture the
    // callback has to run inside update() itself, taking done from 2 to 3.
    auto c = std::make_shared<IconBitmap>();
    c->update(11, rt::listener([&done] { ++done; }));
    EXPECT_EQ(done, 3);
    EXPECT_EQ(c->bitmapData(), a->bitmapData());
    EXPECT_TRUE(c->smoothing());
}

TEST_F(IconWidgetsTest, ThePictureFillsTheBoxAroundTheLogicalPointSetBeforeItArrives) {
    struct Case {
        int box, pictureSide;
    };
    // The three cases cover a picture that fits its box, one that has to grow (40 to 80) and one
    // that has to shrink (90 to 60). The expected width is that of the box each time.
    for (Case c : {Case{80, 80}, Case{80, 40}, Case{60, 90}}) {
        // All cases use id 3, so the set-up is run again by hand to empty the files and the list
        // of reads before the next picture is put under the same path.
        SetUp();
        put(IconLoad::getUrl(3), png(c.pictureSide, c.pictureSide, 0x00AA00));
        auto icon = std::make_shared<IconBitmap>(c.box, c.box);
        // The point is set while there is no picture to place, so the widget has to remember it
        // and apply it on arrival. x() and y() keep returning this point and not the drawn corner.
        icon->setX(44);
        icon->setY(50);
        icon->update(3);
        settle();
        EXPECT_EQ(icon->x(), 44);
        EXPECT_EQ(icon->y(), 50);
        EXPECT_DOUBLE_EQ(icon->width(), c.box) << c.pictureSide;
        // The drawn corner lies half a box up and left of the point: for the box of 60 that is 44
        // - 30 = 14 across and 50 - 30 = 20 down. The halving is integer division, which is exact
        // here because the boxes are even.
        EXPECT_DOUBLE_EQ(drawnX(*icon), 44 - c.box / 2) << c.pictureSide;
        EXPECT_DOUBLE_EQ(drawnY(*icon), 50 - c.box / 2) << c.pictureSide;
        // Moving the point moves the picture with it.
        icon->setX(10);
        EXPECT_DOUBLE_EQ(drawnX(*icon), 10 - c.box / 2);
    }
}

TEST_F(IconWidgetsTest, AMissingFileShowsAWhiteSquareOverTheBox) {
    auto icon = std::make_shared<IconBitmap>();
    icon->setX(44);
    icon->setY(44);
    bool done = false;
    // Nothing was put for id 77, so MemoryLoad hands over null bytes. The callback is still
    // expected, so a caller waiting for it is not left hanging by a missing file.
    icon->update(77, rt::listener([&done] { done = true; }));
    settle();
    EXPECT_TRUE(done);
    ASSERT_TRUE(icon->bitmapData());
    EXPECT_EQ(icon->bitmapData()->getPixel32(0, 0), 0xFFFFFFFFu);
    // The default box is 80 wide and centred on the point, so the square starts at 44 - 40 = 4 on
    // both axes.
    rt::Rectangle box = icon->getBounds(nullptr);
    EXPECT_EQ(box.x, 4);
    EXPECT_EQ(box.y, 4);
    EXPECT_EQ(box.width, 80);
    EXPECT_EQ(box.height, 80);
}

TEST_F(IconWidgetsTest, TheIdLastAskedForNeitherReloadsNorCallsBack) {
    put(IconLoad::getUrl(8), png(80, 80, 0x0000AA));
    int calls = 0;
    auto icon = std::make_shared<IconBitmap>();
    // On a fresh widget id 0 starts no read and its callback stays silent, which is why the final
    // count is 1 and not 2.
    icon->update(0, rt::listener([&calls] { ++calls; }));
    EXPECT_TRUE(Files::reads().empty());
    icon->update(8, rt::listener([&calls] { ++calls; }));
    // A repeated id adds 100 where the first request adds 1, so a wrong total tells which listener
    // ran: 101 would mean that one of the repeats had called back. One repeat comes during the
    // load and the other after it.
    icon->update(8, rt::listener([&calls] { calls += 100; }));
    settle();
    icon->update(8, rt::listener([&calls] { calls += 100; }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Files::reads().size(), 1u);
}

TEST_F(IconWidgetsTest, ALaterRequestDropsTheEarlierWait) {
    put(IconLoad::getUrl(1), png(80, 80, 0x111111));
    put(IconLoad::getUrl(2), png(80, 80, 0x222222));
    auto icon = std::make_shared<IconBitmap>();
    int first = 0;
    icon->update(1, rt::listener([&first] { ++first; }));
    // The second request is made while the first is pending. Picture 1 may still finish loading,
    // but its answer must neither call the first listener nor replace picture 2.
    icon->update(2);
    settle();
    EXPECT_EQ(first, 0);
    ASSERT_TRUE(icon->bitmapData());
    EXPECT_EQ(icon->bitmapData()->getPixel(0, 0), 0x222222u);
    EXPECT_EQ(icon->lostId, 2);
}

TEST_F(IconWidgetsTest, DisableGreysThePictureAndEnableClearsEveryFilter) {
    // The unary plus turns each captureless lambda into a plain function pointer. Without it the
    // two lambdas would have different types and could not share one braced list.
    for (auto make : {+[]() -> std::shared_ptr<rt::Bitmap> { return std::make_shared<IconBitmap>(); },
                      +[]() -> std::shared_ptr<rt::Bitmap> { return std::make_shared<IconPic>(); }}) {
        auto bitmap = make();
        auto disable = [&](bool on) {
            // The loop holds only an rt::Bitmap pointer, so the helper tries both concrete types
            // to reach setDisable().
            if (auto icon = std::dynamic_pointer_cast<IconBitmap>(bitmap)) icon->setDisable(on);
            if (auto pic = std::dynamic_pointer_cast<IconPic>(bitmap)) pic->setDisable(on);
        };
        disable(true);
        ASSERT_EQ(bitmap->filters().size(), 1u);
        EXPECT_EQ(std::get<rt::ColorMatrixFilter>(bitmap->filters()[0]), UiConfig::DISABLE_CMF);
        // A second filter is added by hand to show that enabling empties the whole list and does
        // not just take out the grey one. A filter set by other code is lost with it.
        bitmap->setFilters({UiConfig::DISABLE_CMF, UiConfig::DARK_CMF});
        disable(false);
        EXPECT_TRUE(bitmap->filters().empty());
    }
}

TEST_F(IconWidgetsTest, APictureAtItsOwnSizeIsTakenEveryTimeAndIdZeroShowsNothing) {
    put(IconLoad::getUrl(4), png(120, 30, 0x445566));
    auto pic = std::make_shared<IconPic>();
    int calls = 0;
    pic->update(0, rt::listener([&calls] { ++calls; }));
    settle();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Files::reads().empty());
    EXPECT_FALSE(pic->bitmapData());

    pic->update(4, rt::listener([&calls] { ++calls; }));
    settle();
    // Unlike IconBitmap, this widget answers a repeated id again: calls reaches 2, and with no
    // settle() after this line the second answer has to come inside update().
    pic->update(4, rt::listener([&calls] { ++calls; }));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(pic->width(), 120);
    EXPECT_EQ(pic->height(), 30);
    EXPECT_TRUE(pic->smoothing());
    // Id 0 also takes away a picture already shown, so it works as a way to empty the widget.
    pic->update(0);
    EXPECT_FALSE(pic->bitmapData());
}

class RoleIconWithNameTest : public icon_test::IconFixture {
protected:
    void SetUp() override {
        icon_test::IconFixture::SetUp();
        // The tests below count text lines, which depends on the fonts in use. TOVAN_SOURCE_DIR
        // has to be a string literal, because it is joined to the path by standing next to it.
        rt::FontSetup::setConfigFile(TOVAN_SOURCE_DIR "/assets/fonts.conf");
    }
};

TEST_F(RoleIconWithNameTest, TheLaterPortraitWinsOverOneStillLoading) {
    const std::string a = RoleIconWithName::urlOf(1), b = RoleIconWithName::urlOf(2);
    EXPECT_EQ(a, "asset/roleImage/chatRoleSwf/1.png");
    put(a, png(50, 60, 0xAA0000));
    put(b, png(50, 60, 0x00AA00));
    // Portrait 2 is cached in advance so that update(2) can show it at once while portrait 1 is
    // still being read. The slower answer then arrives last, during the second settle(), and must
    // be ignored.
    IconLoad::loadData(b);
    settle();
    auto parent = std::make_shared<rt::Sprite>();
    auto widget = std::make_shared<RoleIconWithName>(parent);
    EXPECT_EQ(parent->getChildAt(0), widget->icon);
    widget->update(1, "");
    widget->update(2, "");
    ASSERT_TRUE(widget->icon->bitmapData());
    settle();
    EXPECT_EQ(widget->icon->bitmapData()->getPixel(0, 0), 0x00AA00u);
    EXPECT_TRUE(widget->icon->smoothing());
    EXPECT_EQ(widget->prevIconId, 2);
}

TEST_F(RoleIconWithNameTest, AShorterNameSitsElevenPixelsLowerPerMissingLine) {
    auto parent = std::make_shared<rt::Sprite>();
    auto name = std::make_shared<rt::TextField>();
    name->setMultiline(true);
    name->setWordWrap(true);
    name->setWidth(30);
    name->setHeight(200);
    name->setY(100);
    auto widget = std::make_shared<RoleIconWithName>(parent, name);
    // Six lines are the full height, so this text leaves the field at its own y of 100. Two lines
    // are four short, which gives 4 * 11 = 44 pixels.
    widget->update(5, "一\n二\n三\n四\n五\n六");
    ASSERT_EQ(name->numLines(), 6);
    const double sixLines = name->y();
    EXPECT_EQ(sixLines, 100);
    // The portrait id is the same as before, yet the name still has to be laid out again.
    widget->update(5, "一\n二");
    ASSERT_EQ(name->numLines(), 2);
    EXPECT_EQ(name->y() - sixLines, 44);
    EXPECT_EQ(name->getTextFormat().font, std::string(UiConfig::FONT));
}

class BaseIconTest : public icon_test::IconFixture {
protected:
    void SetUp() override {
        icon_test::IconFixture::SetUp();
        // test.Icon has all the parts the cell can fill, while test.Bare has only the background.
        // The frame counts set the limits for the tests: quality may go to 6 and markMc to 2.
        auto loaded = rt::ClassRegistry::instance().loadText(R"(<skins>
  <sprite class="test.Icon">
    <shape name="bg"><rect width="88" height="88" fill="#333333"/></shape>
    <clip name="quality"><frame stop="true"/><frame/><frame/><frame/><frame/><frame/></clip>
    <text name="numTxt" x="50" y="60" width="36" height="24">1</text>
    <clip name="markMc"><frame stop="true"/><frame/></clip>
  </sprite>
  <sprite class="test.Bare"><shape name="bg"><rect width="88" height="88" fill="#333333"/></shape></sprite>
</skins>)",
                                                             "/nowhere", "icons.skn");
        ASSERT_TRUE(loaded) << loaded.error();
        skin = rt::ClassRegistry::instance().create<rt::Sprite>("test.Icon");
        ASSERT_TRUE(skin);
    }
    // The registry is a singleton, so classes left in it would still be there for later tests in
    // the same process.
    void TearDown() override {
        rt::ClassRegistry::instance().clear();
        icon_test::IconFixture::TearDown();
    }
    std::shared_ptr<rt::Sprite> skin;
};

TEST_F(BaseIconTest, ThePictureGoesAboveTheFirstChildAtTheSkinTypesPoint) {
    BaseIcon cell(skin);
    EXPECT_FALSE(skin->mouseChildren());
    EXPECT_EQ(skin->getChildAt(1), cell.icon);
    EXPECT_EQ(cell.icon->x(), UiConfig::ICON_IMG_X);
    EXPECT_EQ(cell.icon->y(), UiConfig::ICON_IMG_Y);

    auto hero = rt::ClassRegistry::instance().create<rt::Sprite>("test.Icon");
    BaseIcon heroCell(hero, BaseIcon::HERO_ICON);
    EXPECT_EQ(heroCell.icon->x(), UiConfig::ICON_IMG_X1);
    EXPECT_EQ(heroCell.icon->y(), UiConfig::ICON_IMG_Y1);

    // A new skin keeps the one picture.
    auto first = cell.icon;
    // hero already holds heroCell's picture at index 1, and the moved picture must still take that
    // index, directly above the background.
    cell.setSkin(hero);
    EXPECT_EQ(cell.icon, first);
    EXPECT_EQ(hero->getChildAt(1), first);
}

TEST_F(BaseIconTest, SetIconShowsQualityMarkCountAndPicture) {
    put(IconLoad::getUrl(21), png(80, 80, 0x808080));
    BaseIcon cell(skin);
    auto mark = skin->getChild<rt::MovieClip>("markMc");
    cell.setIcon(4, 21, "12", 2);
    EXPECT_EQ(cell.qualityMc->currentFrame(), 4);
    EXPECT_TRUE(mark->visible());
    EXPECT_EQ(mark->currentFrame(), 2);
    EXPECT_EQ(cell.numTxt->text(), "12");
    EXPECT_EQ(cell.numTxt->getTextFormat().font, std::string(UiConfig::FONT));
    // markMc follows numTxt in the skin, so being the last child shows that setIcon() raised the
    // count above the mark and the picture.
    EXPECT_EQ(skin->getChildAt(skin->numChildren() - 1), cell.numTxt);
    settle();
    EXPECT_TRUE(cell.icon->bitmapData());

    // Leaving out the mark hides its clip, but leaving out the count takes the field off the skin.
    // The next call has to add it back, so numTxt must stay owned by the cell meanwhile.
    cell.setIcon(2, 21);
    EXPECT_FALSE(mark->visible());
    EXPECT_EQ(cell.numTxt->parent(), nullptr);
    cell.setIcon(2, 21, "3");
    EXPECT_EQ(cell.numTxt->parent(), skin.get());

    // A skin without the optional parts still works.
    BaseIcon bare(rt::ClassRegistry::instance().create<rt::Sprite>("test.Bare"));
    bare.setIcon(3, 21, "5", 1, true);
    EXPECT_FALSE(bare.numTxt);
}

TEST_F(BaseIconTest, NameAndHideActOnTheSkin) {
    auto screen = std::make_shared<rt::Sprite>();
    screen->addChild(skin);
    BaseIcon cell(skin);
    cell.setName("icon_3");
    EXPECT_EQ(screen->getChildByName("icon_3"), skin);
    cell.hide();
    EXPECT_EQ(screen->numChildren(), 0);
    // The skin has no parent by now, so a repeated hide() has to do nothing.
    cell.hide();
}

}  // namespace
