// The real public skin movie (assets/ui/login.skn), the loading panel's
// movie (assets/ui/cover.skn) and the sound settings' (music.skn): every class the screens create from them
// is there with the parts the code looks up by name, of the kind the code casts them to, and the dialog, the
// busy indicator and the loading panel look as drawn.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/UiClasses.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/DialogFixture.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/TipsLayer.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/render/CairoRenderer.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/FontSetup.h"
#include "runtime/text/TextField.h"
#include "support/Snapshot.h"
#include "support/world/ViewWorld.h"

namespace {

// A part as the code reaches it: a path of instance names from the class
// ("notPromptBtn/mc") and what the code takes it as.
enum class Kind { Any, Text, Clip, Container };
struct Part {
    const char* path;
    Kind kind = Kind::Any;
};
struct Contract {
    const char* className;
    std::vector<Part> parts;
    bool button = false;  // made as a TouchBtn
};

std::vector<Part> ninePieces() {
    std::vector<Part> parts;
    static const char* names[] = {"mc1", "mc2", "mc3", "mc4", "mc5", "mc6", "mc7", "mc8", "mc9"};
    for (const char* name : names) parts.push_back({name});
    return parts;
}

std::vector<Contract> contracts() {
    const Kind T = Kind::Text, C = Kind::Clip, S = Kind::Container;
    std::vector<Contract> all = {
        {"asset.ui.cover.Progress", {{"bar"}, {"jdt", C}, {"txt", T}, {"loadInfoTxt", T}, {"tipsTxt", T}}},
        {"asset.ui.TxtTips", ninePieces()},
        {"asset.ui.tips.OutMc", ninePieces()},
        {"asset.ui.TxtMc", {{"txt", T}}},
        {"asset.ui.active.MusicMc",
         {{"musicMc", S},
          {"effectMc", S},
          {"musicBtn", S},
          {"effectBtn", S},
          {"setBuildingBtn", S},
          {"closeBtn"},
          {"mc1", T},
          {"mc2", T}}},
        {"asset.ui.WarnMc", {{"notPromptBtn", S}, {"notPromptBtn/mc"}}},
        {"asset.ui.SmallLoading", {{"txt", T}}},
        {"asset.ui.SystemNoticeMc", {{"txtMc", S}, {"txtMc/txt", T}}},
        {"asset.ui.HelpMc",
         {{"contentMc", S}, {"contentMc/explainTxt", T}, {"maskMc"}, {"helpCloseBtn"}, {"helpTrueBtn"}}},
        {"asset.ui.active.item.Icon", {{"quality", C}, {"numTxt", T}, {"markMc", C}}},
        {"asset.ui.active.item.IconDrag", {{"quality", C}}},
        {"asset.ui.FightPowerNumberPopup", {{"txt", S}, {"txt/txt_0", C}, {"txt/txt_6", C}}},
        // For the reward display and the tooltip pages.
        {"asset.ui.EquDropMc",
         {{"iconMc", S}, {"iconMc/quality", C}, {"nameTxt", T}, {"equBtn"}, {"closeBtn"}}},
        {"asset.ui.goHomeMc", {{"txt", T}, {"bar", C}}},
        {"asset.ui.PlaceTipsMc", {{"txt", T}}},
        {"asset.ui.partner.tipsExpBar", {{"txt", T}, {"bar"}}},
        {"asset.ui.GemMc", {}},
        {"asset.ui.OverTaskLight", {}},
        {"asset.ui.TipsLine", {}},
        {"asset.ui.RmbIcon", {}},
        {"asset.ui.GoldIcon", {}},
    };
    for (const char* name :
         {"asset.ui.StrenEffect", "asset.ui.LvUpEffect", "asset.ui.RoleLvUp",
          "asset.ui.active.item.IconSelected", "asset.ui.active.skill.SkillIconMc",
          "asset.ui.active.skill.AddSelected", "asset.ui.active.item.RoleMc",
          "asset.ui.active.item.AttrbuteMc", "asset.ui.xzg", "asset.ui.AcceptTaskLight",
          "asset.ui.VipTiaoZhen", "asset.ui.LookMc", "asset.ui.RuYiTeXiao", "asset.ui.GuideRoleMc",
          "asset.ui.GuideHandMc", "asset.ui.bigFrameMc", "asset.ui.ChuXianGuang", "asset.ui.diaoPaiGuang"})
        all.push_back({name, {}});
    for (const char* name :
         {"asset.ui.TrueBtn", "asset.ui.FalseBtn", "asset.ui.gzjsan", "asset.ui.rightNowBtn",
          "asset.ui.SellBtn", "asset.ui.UseBtn", "asset.ui.WearBtn", "asset.ui.UnloadBtn", "asset.ui.GetBtn",
          "asset.ui.StoreBtn", "asset.ui.SplitJointBtn", "asset.ui.EatBtn", "asset.ui.FixBtn",
          "asset.ui.PickUpBtn", "asset.ui.SwapEquBtn", "asset.ui.MergeBtn", "asset.ui.SourcelBtn",
          "asset.ui.PutInBtn", "asset.ui.TakeOutBtn"})
        all.push_back({name, {}, true});
    return all;
}

std::shared_ptr<rt::DisplayObject> partAt(const std::shared_ptr<rt::DisplayObject>& root,
                                          std::string_view path) {
    std::shared_ptr<rt::DisplayObject> at = root;
    while (at && !path.empty()) {
        auto* container = dynamic_cast<rt::DisplayObjectContainer*>(at.get());
        if (!container) return nullptr;
        const std::size_t slash = path.find('/');
        at = container->getChildByName(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

bool isKind(const rt::DisplayObject& part, Kind kind) {
    switch (kind) {
        case Kind::Text:
            return dynamic_cast<const rt::TextField*>(&part);
        case Kind::Clip:
            return dynamic_cast<const rt::MovieClip*>(&part);
        case Kind::Container:
            return dynamic_cast<const rt::DisplayObjectContainer*>(&part);
        case Kind::Any:
            return true;
    }
    return false;
}

// The two movies loaded through the registry as the game loads them, with
// the code bases registered, and the dialog's and indicator's layers on a
// 960 x 640 stage over a dark backdrop.
class PublicSkinTest : public ViewWorldTest {
protected:
    static void SetUpTestSuite() { rt::FontSetup::setConfigFile(TOVAN_SOURCE_DIR "/assets/fonts.conf"); }

    void SetUp() override {
        ViewWorldTest::SetUp();
        auto& classes = rt::ClassRegistry::instance();
        UiClasses::registerAll(classes);
        for (const char* movie :
             {TOVAN_SOURCE_DIR "/assets/ui/login.skn", TOVAN_SOURCE_DIR "/assets/ui/cover.skn",
              TOVAN_SOURCE_DIR "/assets/ui/music.skn"}) {
            auto loaded = classes.load(movie);
            ASSERT_TRUE(loaded) << loaded.error();
        }

        stage = std::make_shared<rt::Stage>(960, 640);
        StageManager::stage = stage;
        Touch::init(stage);
        auto backdrop = std::make_shared<rt::Shape>();
        backdrop->graphics().beginFill(0x34495E);
        backdrop->graphics().drawRect(0, 0, 960, 640);
        stage->addChild(backdrop);
        dialogtest::mountTipsLayer(*stage);
    }
    void TearDown() override {
        UiLayer::instance.reset();
        ViewWorldTest::TearDown();
    }
    bool looksAsDrawn(const std::string& name) {
        rt::CairoRenderer renderer(*stage);
        return tovan::test::matchesSnapshot(renderer.snapshot(), name);
    }

    std::shared_ptr<rt::Stage> stage;
};

TEST_F(PublicSkinTest, EveryClassTheScreensCreateHasItsNamedParts) {
    auto& classes = rt::ClassRegistry::instance();
    for (const Contract& c : contracts()) {
        auto skin = classes.create(c.className);
        ASSERT_TRUE(skin) << c.className;
        EXPECT_TRUE(skin->width() > 0 && skin->height() > 0) << c.className << " draws nothing";
        if (c.button) {
            EXPECT_TRUE(dynamic_cast<TouchBtn*>(skin.get())) << c.className << " is no button";
        }
        for (const Part& part : c.parts) {
            auto found = partAt(skin, part.path);
            EXPECT_TRUE(found) << c.className << " has no " << part.path;
            if (found) {
                EXPECT_TRUE(isKind(*found, part.kind)) << c.className << " " << part.path;
            }
        }
    }
}

TEST_F(PublicSkinTest, ClipsHaveTheFramesTheirCodeTurnsTo) {
    // Digit clips show digit d on frame d + 1, the time digits a colon after.
    for (auto digit :
         {PublicAsset::getDigit(), PublicAsset::getBigBlueDigit(), PublicAsset::getBigGoldDigit()}) {
        ASSERT_TRUE(digit);
        EXPECT_EQ(digit->totalFrames(), 10);
    }
    ASSERT_TRUE(PublicAsset::getTimeString());
    // The "times" label after a drawn count: one frame, its text in "txt".
    EXPECT_EQ(PublicAsset::getTimeString()->totalFrames(), 1);
    EXPECT_TRUE(PublicAsset::getTimeString()->getChild<rt::TextField>("txt"));
    // Quality frames 1 to 6 in the icon cell and the dragged icon.
    for (const char* cls : {"asset.ui.active.item.Icon", "asset.ui.active.item.IconDrag"}) {
        auto quality = partAt(rt::ClassRegistry::instance().create(cls), "quality");
        auto* clip = dynamic_cast<rt::MovieClip*>(quality.get());
        ASSERT_TRUE(clip) << cls;
        EXPECT_EQ(clip->totalFrames(), 6) << cls;
    }
    // The level-up effect ends when it reaches its last frame, so it plays;
    // the loading panel's marker animates; buttons rest on frame 1, silently
    // labelled so their click sound is the default one.
    auto lvUp = std::dynamic_pointer_cast<rt::MovieClip>(PublicAsset::roleLvUpEffect());
    ASSERT_TRUE(lvUp);
    EXPECT_GT(lvUp->totalFrames(), 1);
    auto progress =
        rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>("asset.ui.cover.Progress");
    EXPECT_GT(progress->getChild<rt::MovieClip>("jdt")->totalFrames(), 1);
    auto ok = rt::ClassRegistry::instance().create<rt::MovieClip>("asset.ui.TrueBtn");
    EXPECT_EQ(ok->totalFrames(), 2);
    EXPECT_EQ(ok->currentFrameLabel(), "");
}

TEST_F(PublicSkinTest, TheConfirmDialogLooksAsDrawn) {
    NormalWarn::show("是否花费<FONT COLOR=\"#FFC600\">50元宝</FONT>立即完成？", {}, true, true, true);
    EXPECT_TRUE(NormalWarn::hasOk());
    EXPECT_TRUE(NormalWarn::hasCancel());
    EXPECT_TRUE(looksAsDrawn("publicskin_confirm"));
}

TEST_F(PublicSkinTest, TheBusyIndicatorLooksAsDrawn) {
    SmallLoading::show(0.5, true, "正在加载");
    ASSERT_TRUE(SmallLoading::hasSpinner());
    rt::RunLoop::instance().runFrames(3);
    EXPECT_TRUE(looksAsDrawn("publicskin_busy"));
}

TEST_F(PublicSkinTest, TheLoadingPanelLooksAsDrawn) {
    // As the loading screen drives it at 60 %: the bar slides left, the
    // marker follows its end and the three lines are set.
    auto panel = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>("asset.ui.cover.Progress");
    // Placed as both loading screens place it, once when made, which
    // leaves it centred.
    panel->setX(static_cast<int>(960 - panel->width() / 2) >> 1);
    panel->setY(static_cast<int>(640 * 4.0 / 5.0));
    stage->addChild(panel);
    const auto box = panel->getChildByName("bg")->getBounds(stage.get());
    EXPECT_NEAR(box.x + box.width / 2, 480, 2);
    auto bar = panel->getChildByName("bar");
    auto jdt = panel->getChild<rt::MovieClip>("jdt");
    const double offset = jdt->x() - bar->x();
    bar->setX(bar->x() - bar->width() * 0.4);
    jdt->setX(bar->x() + offset);
    jdt->gotoAndStop(3);
    panel->getChild<rt::TextField>("txt")->setText("60%");
    panel->getChild<rt::TextField>("loadInfoTxt")->setText("正在进入游戏");
    panel->getChild<rt::TextField>("tipsTxt")->setText("小提示：每天完成日常任务可获得丰厚奖励");
    EXPECT_TRUE(looksAsDrawn("publicskin_loading"));
}

}  // namespace
