// The partner tip in its four modes: the rows of each mode, the fate sums of
// an aider's seat, the remove button of the two modes that hand a partner
// back, and the tip kept whole on the stage.
#include <gtest/gtest.h>

#include <algorithm>

#include "PartnerScreensFixture.h"
#include "game/data/DataIdTo.h"
#include "game/view/ui/active/partnerFrame/PartnerTips.h"

namespace {

using viewtest::PartnerScreensFixture;

class PartnerTipsTest : public PartnerScreensFixture {
protected:
    void SetUp() override {
        PartnerScreensFixture::SetUp();
        // Property 11 is listed first, and the pass-on tip is expected to name that one as the
        // tendency.
        kind(201, "林冲", 4, 1, {"11", "8"});
        kind(202, "鲁达", 3, 2, {"8"});
        skillRow(7001, "枪法", 3, 1);
        fate(1, "师兄弟", 8, 0);
        fate(2, "旧识", 11, 0);
        fate(3, "同门", 11, 0);
        host = partner(501, 201, 12, 900);
        aider = partner(502, 202, 8, 600);
        giveSkill(*aider, 0, 7001, 3);
        // The link is set from both sides: the aider carries the host's id, and the host's seat
        // carries the aider's. show() is handed the aider alone, so the host's name and the seat's
        // bonuses have to be found through it.
        aider->aidServerId = 501;
        // Amounts are keyed by property for the tendency and by fate id for the fates. Fate 1
        // gives property 8 its 120; fates 2 and 3 share property 11 and make 30 + 20 = 50.
        host->aidArr[0] = {502, {{8, 40}}, {{1, 120}, {2, 30}, {3, 20}}};
        tips = std::make_shared<PartnerTips>();
    }
    // Matches a whole row, so a heading without its value does not count.
    bool hasRow(const std::string& text) const {
        auto all = rows(*tips);
        return std::find(all.begin(), all.end(), text) != all.end();
    }

    std::shared_ptr<PartnerVO> host, aider;
    std::shared_ptr<PartnerTips> tips;
};

TEST_F(PartnerTipsTest, AnAiderShowsItsSkillItsTendencyAndItsFatesSummedByProperty) {
    tips->show(aider, 100, 100, PartnerTips::AID);
    const auto all = rows(*tips);
    const std::vector<std::string> expected = {
        "鲁达",      "Lv.8",     "实力 600",  "武功加持:", "枪法【三层】", "林冲无法使用此系武功",
        "趋向加持:", "生命 +40", "缘分加持:", "生命 +120", "外攻 +50"};
    EXPECT_EQ(all, expected);
    EXPECT_EQ(tips->removeBtn()->parent(), tips.get());
    EXPECT_EQ(TipsManager::currentTips(), tips);
}

TEST_F(PartnerTipsTest, ThePassOnModesShowTendencyAndAptitudeAndOnlyTheVictimHasTheButton) {
    tips->show(host, 100, 100, PartnerTips::PASS_ON_SELF);
    EXPECT_TRUE(hasRow("趋向: " + DataIdTo::toString(11)));
    EXPECT_TRUE(hasRow("资质: " + DataIdTo::qualityToString(4).value_or("")));
    // The button can be asked for in this mode too, so its parent tells whether it is on the tip.
    EXPECT_NE(tips->removeBtn()->parent(), tips.get());

    tips->show(aider, 100, 100, PartnerTips::PASS_ON);
    EXPECT_TRUE(hasRow("趋向: 生命"));
    EXPECT_EQ(tips->removeBtn()->parent(), tips.get());
    EXPECT_FALSE(hasRow("武功加持:"));

    // The same tip object is shown a third time; comparing the full list proves that rows of the
    // earlier modes are gone.
    tips->show(aider, 100, 100, PartnerTips::AID_SELF);
    EXPECT_EQ(rows(*tips), (std::vector<std::string>{"鲁达", "Lv.8", "实力 600", "枪法【三层】"}));
    EXPECT_NE(tips->removeBtn()->parent(), tips.get());
}

TEST_F(PartnerTipsTest, TheRemoveButtonHandsThePartnerBackAndClosesTheTip) {
    std::shared_ptr<PartnerVO> removed;
    EventManager::addEventListener(
        PartnerTips::REMOVE, rt::listener([&](const rt::Value& v) { removed = v.native<PartnerVO>(); }));
    tips->show(aider, 100, 100, PartnerTips::PASS_ON);
    // Taken before the tap, in stage coordinates, because the tap empties the tip.
    const rt::Point centre =
        tips->removeBtn()->localToGlobal({tips->removeBtn()->width() / 2, tips->removeBtn()->height() / 2});
    tapOn(*stage, centre.x, centre.y);
    EXPECT_EQ(removed, aider);
    EXPECT_EQ(TipsManager::currentTips(), nullptr);
    EXPECT_EQ(tips->numChildren(), 0);
}

TEST_F(PartnerTipsTest, NearTheBottomRightCornerTheTipMovesUpAndLeft) {
    // Opened 10 units short of the 960 by 640 limits, the tip has to shift; the checks on x and y
    // keep it from being pushed out on the other side.
    tips->show(aider, 950, 630, PartnerTips::AID);
    EXPECT_LE(tips->x() + tips->width(), 960.5);
    EXPECT_LE(tips->y() + tips->height(), 640.5);
    EXPECT_GT(tips->x(), 0);
    EXPECT_GT(tips->y(), 0);
}

TEST_F(PartnerTipsTest, NamesFromTheTablesAreEscapedBeforeTheMarkup) {
    kind(203, "<b>燕&青</b>", 5, 1);
    auto odd = partner(503, 203);
    tips->show(odd, 10, 10, PartnerTips::AID_SELF);
    // The field gives back the displayed text. Unescaped, the b tags would be read as markup and
    // be missing from this row.
    EXPECT_TRUE(hasRow("<b>燕&青</b>"));
}

}  // namespace
