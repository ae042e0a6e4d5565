/*
 * Loads small skin libraries written inline as XML, creates instances of their classes through the
 * registry, and checks the resulting display tree: names, frames, places, formats, hits and
 * pixels. The fixture supplies the registry, the load helper and the caught log. A library has to
 * be loaded before its classes are created, but a class may refer to one that a later load brings.
 * The pixel and hit checks use coordinates chosen just inside or outside the shapes in the XML, so
 * the numbers in both places must change together.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "SkinTestSupport.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/io/FileSystem.h"
#include "runtime/render/BitmapDraw.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"
#include "runtime/zip/Png.h"

namespace rt {
namespace {

// gtest builds a new fixture for each test, so the registry starts empty and the same class name
// can be loaded again in another test. SkinWorld's constructor also resets the run loop before the
// test body runs.
struct SkinSymbolTest : ::testing::Test, test::SkinWorld {
    // Fetches a named child as a T and records a failure if it is not there. A fatal assertion may
    // only be used in a function returning void, hence EXPECT; a missing part comes back null.
    template <typename T = DisplayObject>
    std::shared_ptr<T> part(const DisplayObjectContainer& parent, std::string_view name) {
        auto p = parent.getChild<T>(name);
        EXPECT_TRUE(p) << "no part " << name << " of type " << typeid(T).name();
        return p;
    }
};

// Three frame elements make five frames: "up" is 1, "down" is 2, and n="5" leaves 3 and 4 without
// an element. bg stands outside the frames and has no range, pressed belongs to frame 2, and label
// is limited to frames 1-2.
constexpr const char* BUTTON = R"(
  <clip class="asset.ui.Button">
    <shape name="bg"><rect width="80" height="30" fill="#336699"/></shape>
    <frame label="up"/>
    <frame label="down" stop="true"><shape name="pressed"><rect width="80" height="30" fill="#000000"/></shape></frame>
    <frame n="5" label="gone"/>
    <text name="label" x="4" y="2" frames="1-2" width="72" height="24" align="center">确定</text>
  </clip>)";

TEST_F(SkinSymbolTest, AClipHasTheFramesLabelsAndPartsItsLibraryWrites) {
    ASSERT_TRUE(load(BUTTON));
    EXPECT_EQ(classes.kind("asset.ui.Button"), SkinClassKind::Clip);
    auto clip = classes.create<MovieClip>("asset.ui.Button");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->totalFrames(), 5);
    EXPECT_EQ(clip->currentFrameLabel(), "up");
    EXPECT_EQ(test::childNames(*clip), "bg label");
    auto bg = clip->getChildByName("bg");
    auto label = clip->getChildByName("label");

    // The label leads to frame 2, where pressed joins the two parts that are already there.
    ASSERT_TRUE(clip->gotoAndStop("down"));
    // Parts lie in the order the library writes them, wherever they are written.
    EXPECT_EQ(test::childNames(*clip), "bg pressed label");
    EXPECT_EQ(clip->getChildByName("bg"), bg);  // one instance for all its frames
    EXPECT_EQ(clip->getChildByName("label"), label);

    // On frame 4 the range of label is over and pressed is gone, so bg is left alone. The frame
    // has no label of its own; currentLabel still gives the last one before it, from frame 2.
    clip->gotoAndStop(4);
    EXPECT_EQ(test::childNames(*clip), "bg");
    EXPECT_EQ(clip->currentLabel(), "down");
    EXPECT_EQ(clip->timeline()->frameOfLabel("gone"), 5);
    EXPECT_TRUE(clip->timeline()->frame(2).stop);

    // Every instance is new and starts on frame 1.
    auto other = classes.create<MovieClip>("asset.ui.Button");
    EXPECT_NE(other, clip);
    EXPECT_EQ(other->currentFrame(), 1);
    // Instances share one timeline; the playhead and the parts are each clip's own.
    EXPECT_EQ(other->timeline(), clip->timeline());
}

TEST_F(SkinSymbolTest, AClipPlaysItsFramesOnTheStage) {
    ASSERT_TRUE(load(BUTTON));
    Stage stage(960, 640);
    auto clip = classes.create<MovieClip>("asset.ui.Button");
    stage.addChild(clip);
    // Reaching frame 2 takes one step, so three loop frames would carry a clip that ignored the
    // stop beyond it.
    RunLoop::instance().runFrames(3);
    EXPECT_EQ(clip->currentFrame(), 2);  // frame 2 stops it
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_TRUE(clip->getChildByName("pressed"));
}

TEST_F(SkinSymbolTest, PartsTakeTheirPlaceAndLook) {
    ASSERT_TRUE(load(R"(
      <sprite class="asset.ui.Panel">
        <shape name="art" x="10" y="20" scaleX="2" rotation="90" alpha="0.5" visible="false" blendMode="add"
               cacheAsBitmap="true">
          <fill color="#FF0000"/><rect width="10" height="5"/>
          <glow color="#FFFF00" blur="3"/>
          <dropShadow distance="0" blurX="2" blurY="4"/>
          <colorMatrix matrix="0.3 0.6 0.1 0 0  0.3 0.6 0.1 0 0  0.3 0.6 0.1 0 0  0 0 0 1 0"/>
        </shape>
        <sprite name="containerMc" x="5" mouseChildren="false">
          <sprite name="roleMc" mouseEnabled="false"><shape name="dot"><circle radius="3" fill="#FFFFFF"/></shape></sprite>
        </sprite>
        <shape name="bar" x="-20"><rect width="40" height="6" fill="#00FF00"/>
          <mask x="3" y="1"><rect width="10" height="6" fill="#000000"/></mask>
        </shape>
      </sprite>)"));
    // The library's single blur="3" has to fill blurY as well, while the shadow gives its two
    // blurs separately.
    auto panel = classes.create<Sprite>("asset.ui.Panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(classes.kind("asset.ui.Panel"), SkinClassKind::Sprite);

    auto art = part<Shape>(*panel, "art");
    EXPECT_DOUBLE_EQ(art->x(), 10);
    EXPECT_DOUBLE_EQ(art->y(), 20);
    EXPECT_NEAR(art->scaleX(), 2, 1e-9);
    EXPECT_NEAR(art->rotation(), 90, 1e-9);
    EXPECT_DOUBLE_EQ(art->alpha(), 0.5);
    EXPECT_FALSE(art->visible());
    EXPECT_TRUE(art->cacheAsBitmap());
    EXPECT_EQ(art->blendMode(), "add");
    // The filters must keep the order of the library: std::get throws if another filter type sits
    // at that index. The size is asserted first because the lines below index up to 2.
    ASSERT_EQ(art->filters().size(), 3u);
    auto glow = std::get<GlowFilter>(art->filters()[0]);
    EXPECT_EQ(glow.color, 0xFFFF00u);
    EXPECT_DOUBLE_EQ(glow.blurY, 3);
    EXPECT_DOUBLE_EQ(std::get<DropShadowFilter>(art->filters()[1]).blurY, 4);
    EXPECT_DOUBLE_EQ(std::get<ColorMatrixFilter>(art->filters()[2]).matrix[1], 0.6);
    // Measured in the shape's own space, the bounds are the plain 10 by 5 rectangle; neither the
    // scale of 2, the rotation nor the filters change them.
    EXPECT_EQ(art->getBounds(art.get()), Rectangle(0, 0, 10, 5));

    auto container = part<Sprite>(*panel, "containerMc");
    EXPECT_FALSE(container->mouseChildren());
    auto role = part<Sprite>(*container, "roleMc");
    EXPECT_FALSE(role->mouseEnabled());
    EXPECT_TRUE(role->getChildByName("dot"));

    // In the panel's space the bar covers x from -20 to 20 and its mask x from 3 to 13. So x = 5
    // lies in both, and x = -5 lies on the bar but outside the mask.
    auto bar = part<Shape>(*panel, "bar");
    ASSERT_TRUE(bar->mask());
    EXPECT_DOUBLE_EQ(bar->mask()->x(), 3);
    // The bar shows only under its mask, which stays where the symbol put it.
    EXPECT_TRUE(bar->hitTestPoint(5, 3, true));
    EXPECT_FALSE(bar->hitTestPoint(-5, 3, true));
    // The bar now covers -30 to 10 and the mask still 3 to 13: 12 is past the bar's end, 8 is in
    // both. A mask that moved along would cover -7 to 3 and miss 8.
    bar->setX(-30);
    EXPECT_FALSE(bar->hitTestPoint(12, 3, true));
    EXPECT_TRUE(bar->hitTestPoint(8, 3, true));
}

// A mask is an area, not a colour: its shapes cover where they are drawn
// whether they carry a fill or not, and a fill of alpha 0 still counts.
TEST_F(SkinSymbolTest, AMaskCoversItsShapesWithOrWithoutAFill) {
    BitmapDraw::install();
    // Each entry describes the same 10 by 4 area. The last one is an open path that ends at (0, 4)
    // without a line back to the start, so its area has to be closed implicitly.
    const char* const masks[] = {
        R"(<rect width="10" height="4"/>)",
        R"(<rect width="10" height="4" fill="#000000"/>)",
        R"(<fill color="#FF0000" alpha="0"/><rect width="10" height="4"/>)",
        R"(<moveTo x="0" y="0"/><lineTo x="10" y="0"/><lineTo x="10" y="4"/><lineTo x="0" y="4"/>)",
    };
    for (size_t i = 0; i < std::size(masks); ++i) {
        const char* const mask = masks[i];
        SCOPED_TRACE(mask);
        // One registry serves the whole loop, so every mask gets a class name of its own.
        const std::string name = "asset.ui.Masked" + std::to_string(i);
        ASSERT_TRUE(load(R"(<sprite class=")" + name + R"("><shape name="bar">)" +
                         R"(<rect width="20" height="4" fill="#00FF00"/><mask>)" + mask +
                         "</mask></shape></sprite>"));
        auto panel = classes.create<Sprite>(name);
        ASSERT_TRUE(panel);
        // Starts fully transparent, so a pixel that nothing paints reads 0. Both x = 5 and x = 15
        // lie on the 20-wide bar, but only 5 is within the 10-wide mask.
        BitmapData shown(24, 4, true, 0);
        ASSERT_TRUE(shown.draw(*panel, Matrix()));
        EXPECT_TRUE(panel->getChildByName("bar")->hitTestPoint(5, 2, true));
        EXPECT_EQ(shown.getPixel32(5, 2), 0xFF00FF00u) << "under the mask";
        EXPECT_EQ(shown.getPixel32(15, 2), 0u) << "beside the mask";
    }
}

TEST_F(SkinSymbolTest, TextPartsTakeTheirFormatAndBox) {
    ASSERT_TRUE(load(R"(
      <sprite class="asset.ui.TxtMc">
        <text name="txt" width="200" height="40" size="20" color="#FFC600" bold="true" align="right"
              letterSpacing="2">一行字</text>
        <text name="html" html="true" wordWrap="true"><![CDATA[<font color="#ff0000">红</font>]]></text>
        <text name="input" type="input" maxChars="12" restrict="0-9" password="true"/>
        <text name="plain"/>
      </sprite>)"));
    auto mc = classes.create<Sprite>("asset.ui.TxtMc");
    ASSERT_TRUE(mc);
    auto txt = part<TextField>(*mc, "txt");
    EXPECT_EQ(txt->text(), "一行字");
    EXPECT_DOUBLE_EQ(txt->width(), 200);
    EXPECT_DOUBLE_EQ(txt->height(), 40);
    TextFormat f = txt->getTextFormat();
    EXPECT_EQ(f.size, 20);
    EXPECT_EQ(f.color, 0xFFC600u);
    EXPECT_EQ(f.bold, true);
    EXPECT_EQ(f.align, TextFormatAlign::Right);
    EXPECT_EQ(f.letterSpacing, 2);
    // The library doesn't mention selectable: a plain text part comes out false, and the input
    // part below comes out true.
    EXPECT_FALSE(txt->selectable());

    auto html = part<TextField>(*mc, "html");
    // The markup is parsed, not shown: the tag turns into the colour and only the character
    // remains as text.
    EXPECT_EQ(html->text(), "红");
    EXPECT_EQ(html->textColor(), 0xFF0000u);
    EXPECT_TRUE(html->wordWrap());
    // The library writes wordWrap but not multiline, which must be on all the same.
    EXPECT_TRUE(html->multiline());

    auto input = part<TextField>(*mc, "input");
    EXPECT_EQ(input->type(), TextFieldType::Input);
    EXPECT_TRUE(input->selectable());
    EXPECT_EQ(input->maxChars(), 12);
    EXPECT_EQ(input->restrict(), "0-9");
    EXPECT_TRUE(input->displayAsPassword());

    // Omitted attributes: the skin font at 16 pixels in white, a 100-wide box one line high.
    auto plain = part<TextField>(*mc, "plain");
    TextFormat d = plain->defaultTextFormat();
    EXPECT_EQ(d.font, "STHeitiSC-Medium");
    EXPECT_EQ(d.size, 16);
    EXPECT_EQ(d.color, 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(plain->width(), 100);
    EXPECT_DOUBLE_EQ(plain->height(), 26);
}

TEST_F(SkinSymbolTest, SizesScaleInstancesAgainstTheirDrawnSize) {
    ASSERT_TRUE(load(
        R"(<sprite class="asset.ui.Bg"><shape><rect width="50" height="20" fill="#000000"/></shape></sprite>)",
        "common.skn"));
    // This load must succeed although asset.ui.Later is unknown; asset.ui.Bg comes from the
    // library loaded before it.
    ASSERT_TRUE(load(R"(
      <sprite class="asset.ui.Frame">
        <instance name="bg" class="asset.ui.Bg" x="1" width="200" height="10"/>
        <instance name="half" class="asset.ui.Bg" scaleX="0.5"/>
        <instance name="later" class="asset.ui.Later" width="30"/>
      </sprite>)",
                     "screen.skn"));
    auto frame = classes.create<Sprite>("asset.ui.Frame");
    ASSERT_TRUE(frame);
    auto bg = part(*frame, "bg");
    // Written sizes become a scale against the 50 by 20 drawing: 200 wide is 4 times, 10 high is
    // half. The part "half" goes the other way, 50 * 0.5 = 25.
    EXPECT_DOUBLE_EQ(bg->width(), 200);
    EXPECT_DOUBLE_EQ(bg->height(), 10);
    EXPECT_DOUBLE_EQ(bg->x(), 1);
    EXPECT_DOUBLE_EQ(part(*frame, "half")->width(), 25);
    EXPECT_FALSE(frame->getChildByName("later"));  // not defined yet: left out

    // Once its class arrives, new instances have the part, sized as written.
    ASSERT_TRUE(load(
        R"(<sprite class="asset.ui.Later"><shape><rect width="10" height="10" fill="#000000"/></shape></sprite>)",
        "late.skn"));
    // The library of asset.ui.Frame is not loaded again, so part classes have to be looked up when
    // an instance is created, not when the text is read.
    auto again = classes.create<Sprite>("asset.ui.Frame");
    EXPECT_DOUBLE_EQ(part(*again, "later")->width(), 30);
}

// A folder with an img subfolder that lasts as long as the object. Process id and test name keep
// runs side by side apart; the name exists only while a test is running, so create this inside a
// test body.
struct TempFolder {
    TempFolder() {
        path = std::filesystem::temp_directory_path() /
               ("skin-test-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(path / "img");
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

TEST_F(SkinSymbolTest, BitmapClassesReadTheirPngOnFirstUse) {
    TempFolder folder;
    // 3 * 2 pixels of 4 bytes, all 0xFF: opaque white.
    Image image{3, 2, std::vector<uint8_t>(3 * 2 * 4, 0xFF)};
    ASSERT_TRUE(fs::writeAtomic(folder.path / "img/white.png", Png::encode(image)));
    // Three bytes are shorter than the PNG signature, so decoding has to fail.
    ASSERT_TRUE(fs::writeAtomic(folder.path / "img/broken.png", std::vector<uint8_t>{1, 2, 3}));
    auto result = load(R"(
      <bitmap class="asset.ui.White" file="img/white.png" smoothing="true"/>
      <bitmap class="asset.ui.Broken" file="img/broken.png"/>
      <sprite class="asset.ui.Icon">
        <bitmap name="pic" class="asset.ui.White" width="30" height="20"/>
        <bitmap name="bad" class="asset.ui.Broken"/>
      </sprite>)",
                       "pics.skn", folder.path);
    // The load succeeds despite the broken picture, since decoding waits until the class is used.
    ASSERT_TRUE(result) << result.error();
    EXPECT_EQ(classes.kind("asset.ui.White"), SkinClassKind::Bitmap);

    auto white = classes.create<Bitmap>("asset.ui.White");
    ASSERT_TRUE(white);
    EXPECT_TRUE(white->smoothing());
    EXPECT_EQ(white->bitmapData(), classes.bitmapData("asset.ui.White"));  // shared pixels
    EXPECT_EQ(white->bitmapData()->width(), 3);
    EXPECT_EQ(white->bitmapData()->getPixel32(2, 1), 0xFFFFFFFFu);

    auto icon = classes.create<Sprite>("asset.ui.Icon");
    ASSERT_TRUE(icon);
    EXPECT_DOUBLE_EQ(part<Bitmap>(*icon, "pic")->width(), 30);
    // A picture that cannot be decoded shows as an empty bitmap and is reported.
    EXPECT_TRUE(part<Bitmap>(*icon, "bad")->bitmapData()->empty());
    // Looks for the class name only, so the wording of the report may change.
    bool told = false;
    for (const auto& line : logged) told = told || line.find("asset.ui.Broken") != std::string::npos;
    EXPECT_TRUE(told);
}

TEST_F(SkinSymbolTest, DrawnPicturesArePaintedOnceAndShared) {
    BitmapDraw::install();
    ASSERT_TRUE(load(R"(
      <bitmap class="asset.ui.Dot" width="8" height="4"><rect width="4" height="4" fill="#FF0000"/></bitmap>)"));
    // With no file given, the picture is painted from its shapes: the rectangle fills the left 4
    // of 8 columns, so x = 1 is red and x = 6 stays clear.
    std::shared_ptr<BitmapData> dot = classes.bitmapData("asset.ui.Dot");
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->width(), 8);
    EXPECT_EQ(dot->getPixel32(1, 1), 0xFFFF0000u);
    EXPECT_EQ(dot->getPixel32(6, 1), 0u);  // transparent where nothing is drawn
    EXPECT_EQ(classes.create<Bitmap>("asset.ui.Dot")->bitmapData(), dot);
    // An unknown class gives null, unlike a picture that fails to decode, which gives an empty
    // bitmap.
    EXPECT_EQ(classes.bitmapData("asset.ui.Missing"), nullptr);
}

}  // namespace
}  // namespace rt
