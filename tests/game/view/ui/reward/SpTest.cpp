// The wear card of a granted piece of equipment: where it slides and rests,
// when it takes taps, and what its buttons do with the player's pieces.
#include "game/view/ui/reward/Sp.h"

#include <filesystem>
#include <string>

#include "../../ViewFixture.h"
#include "game/LanguageConfig.h"
#include "game/data/player/BagData.h"
#include "game/data/player/EquData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/EquTable.h"
#include "game/data/vo/PrizeVO.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/reward/Reward.h"
#include "game/view/ui/tips/ItemTips.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/text/TextField.h"

namespace viewtest {
namespace {

constexpr int HELMET_ID = 1001;
// The place in EquData::wearData where a worn helmet is found.
constexpr int HELMET_SLOT = 0;

// The card is obtained through the real reward queue and worked by taps on the stage, while the
// player's pieces are put straight into EquData. Each test can thus decide whether the helmet is
// owned or worn before it taps.
class SpTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        BagData::setSize(4);
        // The real public skins: the card and its icon cell as the game draws them.
        std::filesystem::copy_file(TOVAN_SOURCE_DIR "/assets/ui/login.skn",
                                   dir.path() / "install" / UiLayer::publicAssetUrl(),
                                   std::filesystem::copy_options::overwrite_existing);
        auto row = std::make_shared<EquTableVO>();
        row->id = HELMET_ID;
        row->name = "铁盔";
        row->mainType = 1;
        // The quality sets the colour of the name on the card; for 4 the first test looks for
        // A335EE.
        row->quality = 4;
        row->lv = 1;
        EquTable::data[HELMET_ID] = row;
        stage = worldStage();
        // After the login road, which starts a new player record.
        PlayerData::setLv(10);
    }
    void TearDown() override {
        Reward::reset();
        ItemTips::reset();
        EquData::reset();
        BagData::reset();
        EquTable::data.clear();
        ViewFixture::TearDown();
    }
    // The card of a helmet prize, once it has come out of the queue.
    std::shared_ptr<Sp> grant() {
        // An idle queue releases its first prize on the next frame, so one frame is enough.
        Reward::rewardEffect(std::vector{std::make_shared<PrizeVO>(2, HELMET_ID, 1)});
        frames(1);
        const auto& fixed = UiLayer::instance->fixedLayer;
        // Searched from the top child down, so the newest card is found if several are up. Null
        // means that no card came out, and the callers assert on it.
        for (int i = fixed->numChildren() - 1; i >= 0; --i)
            if (auto sp = std::dynamic_pointer_cast<Sp>(fixed->getChildAt(i))) return sp;
        return nullptr;
    }
    // The piece is entered in the full list and under its server id, and in the wear slot too if
    // worn. All of them share one object, so a test sees a change of isWear through the pointer
    // returned here.
    static std::shared_ptr<EquVO> own(bool worn) {
        auto piece = std::make_shared<EquVO>();
        piece->serverId = 77;
        piece->tableId = HELMET_ID;
        piece->isWear = worn;
        EquData::dataAll.push_back(piece);
        EquData::dataServerIdKey[piece->serverId] = piece;
        if (worn) EquData::wearData[HELMET_SLOT] = piece;
        return piece;
    }
    static void rest(const std::shared_ptr<Sp>& sp) {
        // The bound keeps a card that never comes to rest from hanging the test; the checks after
        // it then fail instead.
        for (int i = 0; i < 100 && !sp->isResting(); ++i) frames(1);
    }
    // A tap on the middle of the card's part.
    void tapPart(const Sp& sp, const std::string& part) {
        auto child = sp.equ->getChild<rt::DisplayObject>(part);
        ASSERT_TRUE(child) << part;
        // The stage position is the card's plus the part's plus half the part's size. A part 40
        // wide at 100 on a card at 700 is tapped at 820. It is read at the moment of the tap, so
        // it also hits a card still sliding.
        tapOn(*stage, sp.x() + child->x() + child->width() / 2, sp.y() + child->y() + child->height() / 2);
    }
    static bool onDisplay(const Sp& sp) { return sp.parent() == UiLayer::instance->fixedLayer.get(); }
    static std::string lastToast() {
        const auto& list = Message::stageList();
        return list.empty() ? std::string() : list.back()->textField()->text();
    }

    std::shared_ptr<rt::Stage> stage;
};

TEST_F(SpTest, TheCardSlidesUpAtTheRightEdgeAndRestsThereBeforeItTakesTaps) {
    auto sp = grant();
    ASSERT_TRUE(sp);
    EXPECT_EQ(sp->name(), "equ");
    const double h = sp->equ->height();
    EXPECT_DOUBLE_EQ(sp->x(), 960 - sp->equ->width() - 16);
    // One step made on the frame it came out on, or none yet.
    EXPECT_GE(sp->y(), 640 + h - 15);
    auto nameTxt = sp->equ->getChild<rt::TextField>("nameTxt");
    ASSERT_TRUE(nameTxt);
    EXPECT_EQ(nameTxt->text(), "铁盔");
    EXPECT_NE(nameTxt->htmlText().find("A335EE"), std::string::npos) << nameTxt->htmlText();

    // Not resting yet: the close button does nothing.
    frames(5);
    EXPECT_FALSE(sp->isResting());
    // The button sits under the tap but must not act while the card moves. The same tap after the
    // rest closes the card, so the difference lies in isResting alone.
    tapPart(*sp, "closeBtn");
    EXPECT_TRUE(onDisplay(*sp));

    rest(sp);
    EXPECT_DOUBLE_EQ(sp->y(), 640 - h - 15);
    EXPECT_DOUBLE_EQ(sp->restY(), 640 - h - 15);
    // More frames must not carry the card past its resting place.
    frames(3);
    EXPECT_DOUBLE_EQ(sp->y(), 640 - h - 15);
    tapPart(*sp, "closeBtn");
    EXPECT_FALSE(onDisplay(*sp));
}

// Ownership is looked up when a part is tapped, not when the card is made: the helmet is added
// with the card already at rest, and the same two taps then work. Without the piece, the wear
// button leaves the card up and the icon opens no tooltip.
TEST_F(SpTest, WearingANotOwnedPieceLeavesTheCardAndAnOwnedOneIsWornAndTheCardGoes) {
    auto sp = grant();
    ASSERT_TRUE(sp);
    rest(sp);
    tapPart(*sp, "equBtn");
    EXPECT_TRUE(onDisplay(*sp));
    tapPart(*sp, "iconMc");
    EXPECT_FALSE(ItemTips::getInstance()->parent());

    auto piece = own(false);
    tapPart(*sp, "iconMc");
    EXPECT_EQ(TipsManager::currentTips(), ItemTips::getInstance());
    // A tap far from the card, so that the wear button can be reached by the next one.
    tapOn(*stage, 10, 10);  // closes the tooltip
    tapPart(*sp, "equBtn");
    EXPECT_TRUE(piece->isWear);
    EXPECT_EQ(EquData::wearData[HELMET_SLOT], piece);
    EXPECT_FALSE(onDisplay(*sp));
}

TEST_F(SpTest, AnAlreadyWornPieceIsToldAndTheCardCloses) {
    // The worn piece is there before the prize, so the wear button has nothing to change: it tells
    // so, closes the card and leaves the slot with the same piece.
    auto piece = own(true);
    auto sp = grant();
    ASSERT_TRUE(sp);
    rest(sp);
    tapPart(*sp, "equBtn");
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(Sp::ALREADY_WORN_MSG));
    EXPECT_FALSE(onDisplay(*sp));
    EXPECT_EQ(EquData::wearData[HELMET_SLOT], piece);
}

TEST_F(SpTest, CardsInARowRestTogetherAndTheReturnToLoginTakesThemAll) {
    Reward::rewardEffect(
        std::vector{std::make_shared<PrizeVO>(2, HELMET_ID, 1), std::make_shared<PrizeVO>(2, HELMET_ID, 1)});
    // The second card comes out 20 frames after the first, at frame 21, and 80 frames leave it
    // time to finish its slide.
    frames(80);
    const auto& fixed = UiLayer::instance->fixedLayer;
    std::vector<std::shared_ptr<Sp>> cards;
    for (int i = 0; i < fixed->numChildren(); ++i)
        if (auto sp = std::dynamic_pointer_cast<Sp>(fixed->getChildAt(i))) cards.push_back(sp);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_TRUE(cards[0]->isResting() && cards[1]->isResting());
    // Both rest at the same height, the later one over the earlier, and not stacked above each
    // other.
    EXPECT_EQ(cards[0]->y(), cards[1]->y());
    std::weak_ptr<Sp> gone = cards[0];
    // The test's own pointers must go first, or they would keep the card alive. The weak pointer
    // then shows that clearEqu left no other owner, such as a listener.
    cards.clear();
    fixed->clearEqu();
    EXPECT_TRUE(gone.expired());
    // Runs the loop on without the cards, so that a frame step left behind by one of them would
    // show up here.
    frames(2);
}

}  // namespace
}  // namespace viewtest
