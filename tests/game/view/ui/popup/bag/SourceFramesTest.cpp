/*
 * Follows the popups that tell where an item comes from: from a finished item to its piece, from
 * the piece to its dungeons, and from there to the dungeon screen. SetUp enters the world, which
 * brings the popup host, and then fills the item and dungeon tables by hand. open() shows a popup,
 * hands it an item id and runs the loop until its skin is loaded. The tests then tap the skin's
 * parts on the stage and read which popup left, which came, and with what data.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../taskEvent/TaskEventFixture.h"
#include "engine/manager/UiLoader.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/UiClasses.h"
#include "engine/ui/list/TouchList.h"
#include "game/data/instance/InstanceData.h"
#include "game/data/table/InstanceTable.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/tableVO/InstanceTableVO.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/instance/InstanceFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/bag/SourceItemFrame.h"
#include "game/view/ui/popup/bag/SourcePieceFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

// The sword's source names the piece, the piece's source names both dungeons, and the plain item
// has no source.
constexpr int SWORD = 15001, PIECE = 32001, PLAIN = 21;
constexpr int OPEN_DUNGEON = 101, LOCKED_DUNGEON = 102;

class SourceFramesTest : public taskeventtest::TaskEventFixture {
protected:
    void SetUp() override {
        TaskEventFixture::SetUp();
        // The skins are copied into the install folder before any popup is opened, as the loader
        // runs against that folder. Overwriting keeps the copy from failing on a file already
        // there.
        for (const char* skin : {"login.skn", "source.skn"})
            std::filesystem::copy_file(std::filesystem::path(TOVAN_SOURCE_DIR "/assets/ui") / skin,
                                       dir.path() / "install" / "ui" / skin,
                                       std::filesystem::copy_options::overwrite_existing);
        UiClasses::registerAll(rt::ClassRegistry::instance());
        stage = std::make_shared<rt::Stage>(960, 640);
        StageManager::stage = stage;
        Touch::init(stage);
        initViews();
        enterWorld();  // the popup host comes with the world
        // Taps are given in stage coordinates and sent through the stage, so the views have to
        // hang on it.
        stage->addChild(ViewManager::ALL_LAYER);
        // A source text is a list of number pairs: entries are parted by semicolons, the two
        // numbers by a comma, with the id second. The sword reads "0,32001", the piece
        // "0,101;1,102". For a dungeon the first number is its mode, matching the rows below.
        item(SWORD, "精铁剑", std::to_string(0) + "," + std::to_string(PIECE));
        item(PIECE, "精铁剑碎片",
             "0," + std::to_string(OPEN_DUNGEON) + ";1," + std::to_string(LOCKED_DUNGEON));
        item(PLAIN, "金创药", "");
        // An unlock condition of 0 is met and one of 99 is not, which gives one open and one
        // locked dungeon.
        dungeon(OPEN_DUNGEON, 0, "山贼寨", 0);
        dungeon(LOCKED_DUNGEON, 1, "黑风洞", 99);
    }
    void TearDown() override {
        // The popups are hidden while the rows they show are still there; the tables are static
        // and would otherwise carry these rows into the next test.
        PopupLayer::hideAll();
        ItemTable::data.clear();
        InstanceTable::dataIdKey.clear();
        TaskEventFixture::TearDown();
    }
    static void item(int id, const std::string& name, const std::string& source) {
        auto vo = std::make_shared<ItemTableVO>();
        vo->id = id;
        vo->name = name;
        vo->quality = 3;
        // The text goes through the table's own parser, so the popups get sources in the form they
        // have in play.
        vo->source = ItemTable::readSource(source);
        ItemTable::data[id] = vo;
    }
    static void dungeon(int id, int mode, const std::string& name, int unlockLv) {
        auto vo = std::make_shared<InstanceTableVO>();
        vo->id = id;
        vo->name = name;
        vo->unlockCondition = unlockLv;
        // Rows are keyed by id and then by mode, so a dungeon found under the wrong mode would
        // have no row here.
        InstanceTable::dataIdKey[id][mode] = vo;
    }
    // A popup of another type, or none, comes back as null without an update, and the caller's
    // assertion stops the test there.
    template <typename T>
    std::shared_ptr<T> open(int id) {
        auto popup = std::dynamic_pointer_cast<T>(PopupLayer::show(FrameClass::of<T>()));
        // Asked before the skin is in: the popup shows it once ready.
        if (popup) popup->update(id);
        EXPECT_TRUE(loop().runUntil([] { return !UiLoader::isLoading(); }));
        frames(1);
        return popup;
    }
    // The bounds are taken in the stage's space, so a button deep inside a tile is hit at its
    // centre wherever its parents stand.
    void tapPart(const std::shared_ptr<rt::DisplayObject>& part) {
        ASSERT_TRUE(part);
        const auto box = part->getBounds(stage.get());
        tapOn(*stage, box.x + box.width / 2, box.y + box.height / 2);
    }
    // A missing field reads as empty text, so a comparison fails with a message instead of reading
    // through null.
    static std::string text(const std::shared_ptr<rt::DisplayObjectContainer>& skin, std::string_view name) {
        auto field = skin->getChild<rt::TextField>(name);
        return field ? field->text() : std::string();
    }

    std::shared_ptr<rt::Stage> stage;
};

TEST_F(SourceFramesTest, AnItemMadeFromAPieceLeadsOnToThePiecesDungeons) {
    auto popup = open<SourceItemFrame>(SWORD);
    ASSERT_TRUE(popup && popup->skin);
    ASSERT_TRUE(popup->skin->parent());
    EXPECT_EQ(text(popup->skin, "nameTxt"), "精铁剑");
    EXPECT_EQ(popup->pieceItemId, PIECE);
    tapPart(popup->skin->getChildByName("pieceBtn"));
    // The tap closes the item popup and sets its piece id back to 0.
    EXPECT_FALSE(popup->skin->parent());
    EXPECT_EQ(popup->pieceItemId, 0);

    // The tap has asked for the second popup, whose skin must load before it can be looked at.
    ASSERT_TRUE(loop().runUntil([] { return !UiLoader::isLoading(); }));
    frames(1);
    // The host keeps one popup per class, so show() hands back the one the tap opened. The test
    // gives it no item id, so its two entries can only come from the tap.
    auto list =
        std::dynamic_pointer_cast<SourcePieceFrame>(PopupLayer::show(FrameClass::of<SourcePieceFrame>()));
    ASSERT_TRUE(list && list->skin && list->skin->parent());
    ASSERT_EQ(list->data.size(), 2u);
    EXPECT_TRUE(list->data[0]["canIn"].toBool());
    EXPECT_FALSE(list->data[1]["canIn"].toBool());
    auto tile =
        list->skin->getChild<rt::DisplayObjectContainer>("listMc")->getChild<rt::DisplayObjectContainer>(
            "tile_1");
    ASSERT_TRUE(tile);
    // The name is searched for within the text, so whatever else the line says does not matter.
    EXPECT_NE(text(tile, "txt").find("黑风洞"), std::string::npos);
    // The button of a locked dungeon is marked by a filter.
    EXPECT_FALSE(tile->getChildByName("gotoBtn")->filters().empty());
}

TEST_F(SourceFramesTest, ALockedDungeonRefusesAndAnOpenOneOpensTheDungeonScreenOnIt) {
    // The dungeon screen is caught as it opens.
    std::shared_ptr<InstanceFrame> frame;
    // The listener reads the active screen while the event runs; a screen of any other class would
    // leave frame null.
    EventManager::addEventListener(ActiveLayer::OPEN, rt::listener([&](const rt::Value&) {
                                       frame =
                                           std::dynamic_pointer_cast<InstanceFrame>(ActiveLayer::childFrame);
                                   }));
    auto popup = open<SourcePieceFrame>(PIECE);
    ASSERT_TRUE(popup && popup->skin && popup->skin->parent());
    auto listMc = popup->skin->getChild<rt::DisplayObjectContainer>("listMc");
    // The locked dungeon is tapped first, because the open one closes the popup and leaves no list
    // to tap.
    tapPart(listMc->getChild<rt::DisplayObjectContainer>("tile_1")->getChildByName("gotoBtn"));
    EXPECT_TRUE(popup->skin->parent());
    EXPECT_FALSE(frame);

    tapPart(listMc->getChild<rt::DisplayObjectContainer>("tile_0")->getChildByName("gotoBtn"));
    EXPECT_FALSE(popup->skin->parent());
    ASSERT_TRUE(frame);
    // The screen receives the dungeon's id and, as type, the mode 0 from the entry "0,101".
    EXPECT_EQ(frame->gotoInstanceId(), OPEN_DUNGEON);
    EXPECT_EQ(frame->heldInfo()["type"].toInt(), 0);
}

// The skin is loaded but hangs on no layer: with an empty source the popup takes itself down and
// keeps no piece id.
TEST_F(SourceFramesTest, AnItemWithoutSourcesClosesThePopup) {
    auto popup = open<SourceItemFrame>(PLAIN);
    ASSERT_TRUE(popup && popup->skin);
    EXPECT_FALSE(popup->skin->parent());
    EXPECT_EQ(popup->pieceItemId, 0);
}

}  // namespace
