// The digit row: right-aligned numbers, the digits read back, and the roll
// that reaches its end value within twenty frames.
#include "game/view/ui/popup/fightPowerPopup/FightpowerNumberRoll.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "support/world/ViewWorld.h"

namespace {

// Five places; frame d + 1 of a place shows the digit d.
const char* const ROW_SKIN = R"(<skins>
<sprite class="test.DigitRow">
  <clip name="txt_0" x="0" totalFrames="10"><frame stop="true"/><shape><rect width="12" height="20" fill="#FFFFFF"/></shape></clip>
  <clip name="txt_1" x="14" totalFrames="10"><frame stop="true"/><shape><rect width="12" height="20" fill="#FFFFFF"/></shape></clip>
  <clip name="txt_2" x="28" totalFrames="10"><frame stop="true"/><shape><rect width="12" height="20" fill="#FFFFFF"/></shape></clip>
  <clip name="txt_3" x="42" totalFrames="10"><frame stop="true"/><shape><rect width="12" height="20" fill="#FFFFFF"/></shape></clip>
  <clip name="txt_4" x="56" totalFrames="10"><frame stop="true"/><shape><rect width="12" height="20" fill="#FFFFFF"/></shape></clip>
</sprite>
</skins>)";

// Each test starts from a new five-place row at x 100, so the shift a roll applies can be read as
// a distance from a known start.
class FightpowerNumberRollTest : public ViewWorldTest {
protected:
    void SetUp() override {
        ViewWorldTest::SetUp();
        auto loaded = rt::ClassRegistry::instance().loadText(ROW_SKIN, "/nowhere", "row.skn");
        ASSERT_TRUE(loaded) << loaded.error();
        row = rt::ClassRegistry::instance().create<rt::Sprite>("test.DigitRow");
        ASSERT_TRUE(row);
        row->setX(100);
    }
    // The visible places as digits, "-" for a hidden one.
    std::string places() const {
        std::string out;
        for (int i = 0; i < 5; ++i) {
            auto clip = row->getChild<rt::MovieClip>("txt_" + std::to_string(i));
            out += clip->visible() ? char('0' + clip->currentFrame() - 1) : '-';
        }
        return out;
    }
    static void frame() { EventManager::dispatchEvent(rt::Event::ENTER_FRAME, true); }
    // Frames until the roll ends, and the number shown after each.
    static std::vector<int64_t> rollToEnd(FightpowerNumberRoll& roll, const rt::Sprite& row) {
        std::vector<int64_t> shown;
        // The cap of 100 keeps a roll that fails to end from hanging the test: the list then has
        // 100 entries and a size check can report it. A roll that is already over gives an empty
        // list.
        while (!roll.isOver() && shown.size() < 100) {
            frame();
            shown.push_back(FightpowerNumberRoll::txtMcToNumber(row));
        }
        return shown;
    }

    std::shared_ptr<rt::Sprite> row;
};

// The places hidden are the rightmost; the row moves right by their width, so
// the last digit always ends where place 4 ends.
TEST_F(FightpowerNumberRollTest, NumbersSitOnTheRightEdgeAndTheRowReturnsForLongerOnes) {
    FightpowerNumberRoll roll(row);
    // One roll goes through the cases in this order, so a short number is followed by a longer
    // one: 42 moves the row to 142 and 12345 has to bring it back to 100. For 7 four places are
    // hidden, which is 4 * 14 = 56 pixels and x 156. A negative number is shown as 0.
    struct Case {
        int64_t n;
        const char* places;
        double x;
    } cases[] = {
        {42, "42---", 142},    {12345, "12345", 100},   {7, "7----", 156}, {0, "0----", 156},
        {-35, "0----", 156},   {1234567, "12345", 100},  // digits past the row are lost
        {90210, "90210", 100},
    };
    for (const Case& c : cases) {
        roll.setMcNumber(c.n);
        EXPECT_EQ(places(), c.places) << c.n;
        EXPECT_EQ(row->x(), c.x) << c.n;
        EXPECT_EQ(roll.mcOffsetNumber, (c.x - 100) / FightpowerNumberRoll::MC_OFFSET) << c.n;
    }
    EXPECT_EQ(FightpowerNumberRoll::txtMcToNumber(*row), 90210);
}

// A gain up to 20 adds 1 a frame and lasts as many frames as the gain; a larger one adds gain /
// 20, cut to a whole number, for nineteen frames and sets the exact end on the twentieth. For 21
// the step is 1, so 5000 stands at 5019 after nineteen frames and then goes to 5021.
TEST_F(FightpowerNumberRollTest, SmallGainsCountByOneAndLargeOnesEndInTwentyFrames) {
    struct Case {
        int64_t start, gain;
        size_t frames;
        int64_t beforeLast;
    } cases[] = {
        {100, 7, 7, 106},
        {100, 20, 20, 119},
        {100, 1005, 20, 100 + 19 * 50},  // 50 a frame, then the jump to the exact end
        {5000, 21, 20, 5019},
    };
    for (const Case& c : cases) {
        int done = 0;
        FightpowerNumberRoll roll(row, rt::listener([&done] { ++done; }));
        roll.setMcNumber(c.start);
        roll.startRoll(c.gain);
        EXPECT_FALSE(roll.isOver());
        auto shown = rollToEnd(roll, *row);
        ASSERT_EQ(shown.size(), c.frames) << c.gain;
        EXPECT_EQ(shown.front(), c.start + (c.gain <= 20 ? 1 : c.gain / 20)) << c.gain;
        EXPECT_EQ(shown[shown.size() - 2], c.beforeLast) << c.gain;
        EXPECT_EQ(shown.back(), c.start + c.gain) << c.gain;
        EXPECT_EQ(done, 1) << c.gain;
        EXPECT_EQ(roll.prevAddNumber, 0);
        EXPECT_EQ(roll.prevFinalNumber, 0);
        EXPECT_EQ(EventManager::dispatchEvent(rt::Event::ENTER_FRAME, true), 0)
            << "off the frame event once done";
    }
}

TEST_F(FightpowerNumberRollTest, JumpsStopsAndRestarts) {
    int done = 0;
    FightpowerNumberRoll roll(row, rt::listener([&done] { ++done; }));
    roll.setMcNumber(300);
    roll.startRoll(0);
    EXPECT_TRUE(roll.isOver());

    // 400 / 20 gives a step of 20, so after one frame the row shows 320, far from its end; the
    // restart has to settle at 700 and count its own 50 from there.
    roll.startRoll(400);
    frame();
    roll.startRoll(50);  // the first roll jumps to 700 before the second starts
    EXPECT_EQ(FightpowerNumberRoll::txtMcToNumber(*row), 700);
    EXPECT_EQ(roll.prevFinalNumber, 750);
    frame();
    // One frame into the second roll the row stands at 700 + 50 / 20 = 702, and the jump has to
    // reach the stored end of 750.
    roll.rightNowOver();
    EXPECT_EQ(FightpowerNumberRoll::txtMcToNumber(*row), 750);
    EXPECT_TRUE(roll.isOver());

    roll.startRoll(30);
    frame();
    // clear() drops the roll where it stands: 30 / 20 gives 1, so the row keeps 751 and does not
    // go on to 780.
    roll.clear();
    EXPECT_EQ(FightpowerNumberRoll::txtMcToNumber(*row), 751);
    frame();
    EXPECT_EQ(FightpowerNumberRoll::txtMcToNumber(*row), 751);
    roll.rightNowOver();  // nothing runs: shows 0
    EXPECT_EQ(places(), "0----");
    // Neither a zero gain, a restart, a jump nor a clear counts as a finished roll, so the
    // listener has not run.
    EXPECT_EQ(done, 0);
}

// The count runs on without digit clips and still reports its end; a null row is taken as well.
// The second rollToEnd reads the empty sprite because it needs a reference and there is no row to
// pass.
TEST_F(FightpowerNumberRollTest, ARowWithoutDigitClipsShowsNothingAndNeverFails) {
    auto empty = std::make_shared<rt::Sprite>();
    int done = 0;
    FightpowerNumberRoll roll(empty, rt::listener([&done] { ++done; }));
    roll.setMcNumber(123);
    roll.startRoll(5);
    rollToEnd(roll, *empty);
    EXPECT_EQ(done, 1);
    FightpowerNumberRoll none(nullptr);
    none.setMcNumber(5);
    none.startRoll(3);
    rollToEnd(none, *empty);
}

}  // namespace
