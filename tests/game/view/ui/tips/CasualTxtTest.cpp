// Floating texts: three slots, each text gone a second after it came.
#include "game/view/ui/tips/CasualTxt.h"

#include <gtest/gtest.h>

#include "TipsFixture.h"
#include "runtime/text/TextField.h"

namespace {

class CasualTxtTest : public tipstest::TipsFixture {
protected:
    // The texts on the layer, bottom to top.
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (int i = 0; i < CasualTxt::MAX_NUM; ++i)
            if (CasualTxt::field(i)->parent() == layer.get()) out.push_back(CasualTxt::field(i)->text());
        return out;
    }
    static void advance(double ms) { rt::RunLoop::instance().advance(ms); }
};

TEST_F(CasualTxtTest, AFourthTextTakesTheOldestSlotAndEachLeavesASecondAfterItCame) {
    using Texts = std::vector<std::string>;
    CasualTxt::add("一", 10, 20);
    advance(200);
    CasualTxt::add("二", 10, 40);
    advance(200);
    CasualTxt::add("三", 10, 60);
    advance(200);
    CasualTxt::add("四", 10, 80);  // t = 600: replaces "一" at once
    EXPECT_EQ(shown(), (Texts{"四", "二", "三"}));
    EXPECT_EQ(CasualTxt::field(0)->y(), 80);
    advance(599);  // t = 1199
    EXPECT_EQ(shown(), (Texts{"四", "二", "三"}));
    advance(1);  // t = 1200: "二" came at 200
    EXPECT_EQ(shown(), (Texts{"四", "三"}));
    advance(200);
    EXPECT_EQ(shown(), (Texts{"四"}));
    advance(199);  // t = 1599: "四"'s second started again at 600
    EXPECT_EQ(shown(), (Texts{"四"}));
    advance(1);
    EXPECT_EQ(shown(), Texts{});
    EXPECT_EQ(CasualTxt::next(), 1);
}

TEST_F(CasualTxtTest, TheTextIsAFontElementOfTheColourAndSizeGiven) {
    CasualTxt::add("+100", 5, 6);
    CasualTxt::add("失败", 7, 8, 0xFF0000, 24);
    const auto& first = *CasualTxt::field(0);
    const auto& second = *CasualTxt::field(1);
    EXPECT_EQ(first.getTextFormat(0, 1).color, 0xFFC600u);
    EXPECT_EQ(first.getTextFormat(0, 1).size, 18);
    EXPECT_EQ(second.getTextFormat(0, 1).color, 0xFF0000u);
    EXPECT_EQ(second.getTextFormat(0, 1).size, 24);
    EXPECT_EQ(second.x(), 7);
    EXPECT_EQ(second.filters().size(), 1u);
}

TEST_F(CasualTxtTest, AnEarlyRemovalDoesNotTakeTheNextTextOfItsSlot) {
    CasualTxt::add("一", 0, 0);
    CasualTxt::remove(0);
    EXPECT_EQ(CasualTxt::field(0)->parent(), nullptr);
    CasualTxt::remove(7);  // no such slot: nothing
    CasualTxt::remove(-1);
    advance(500);
    CasualTxt::add("二", 0, 0);
    CasualTxt::add("三", 0, 0);
    CasualTxt::add("四", 0, 0);  // slot 0 again, at t = 500
    advance(600);                // past the first text's second: the new one stays
    EXPECT_EQ(CasualTxt::field(0)->parent(), layer.get());
    advance(400);
    EXPECT_EQ(CasualTxt::field(0)->parent(), nullptr);
}

}  // namespace
