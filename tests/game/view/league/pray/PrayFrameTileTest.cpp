/*
 * Tests the text of one row in the prayer log, built by the static PrayFrameTile::textOf. A log
 * entry records only what was paid, so the text finds the grade and gain by looking for the offer
 * with that price in PrayData. The fixture supplies three offers and empties that static table
 * again afterwards.
 */
#include "game/view/league/pray/PrayFrameTile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/league/PrayData.h"
#include "game/data/league/PrayDataVO.h"
#include "game/data/league/PrayLogVO.h"

namespace {

class PrayFrameTileTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrayData::prayData = {};
        // Each pair is price and gain: an offer that costs 10 brings 20, and so on. The prices
        // differ, so a paid amount points to one offer at most.
        for (const auto& [gold, value] : {std::pair{10, 20}, {50, 120}, {200, 600}}) {
            auto offer = std::make_shared<PrayDataVO>();
            offer->type = 1;
            offer->gold = gold;
            offer->value = value;
            PrayData::prayData[0].push_back(offer);
        }
    }
    void TearDown() override { PrayData::prayData = {}; }
};

TEST_F(PrayFrameTileTest, ARowNamesTheGradeAndGainOfTheOfferThatCostWhatWasPaid) {
    // Paying 200 finds the third offer and shows +600. No offer costs 77, so that row still names
    // the player but carries no plus sign at all.
    const struct {
        int rmb;
        const char* gain;
        bool graded;
    } cases[] = {{10, "+20", true}, {200, "+600", true}, {77, "", false}};
    for (const auto& c : cases) {
        PrayLogVO vo;
        vo.userId = 5001;
        vo.rmb = c.rmb;
        vo.time = 0;
        const std::string text = PrayFrameTile::textOf(vo, 1, "少侠", 1);
        EXPECT_NE(text.find("少侠"), std::string::npos) << text;
        if (c.graded)
            EXPECT_NE(text.find(c.gain), std::string::npos) << text;
        else
            EXPECT_EQ(text.find("+"), std::string::npos) << text;
    }
}

TEST_F(PrayFrameTileTest, TheAuthorsNameIsEscaped) {
    PrayLogVO vo;
    vo.rmb = 50;
    // The row text is markup, so a name with tags in it would change the look of the row. The tag
    // must come out as characters, both brackets escaped.
    const std::string text = PrayFrameTile::textOf(vo, 1, "<b>坏</b>", 0);
    EXPECT_EQ(text.find("<b>"), std::string::npos) << text;
    EXPECT_NE(text.find("&lt;b&gt;"), std::string::npos) << text;
}

}  // namespace
