// The guardian animal screens' texts: the count labels of the dialog and the
// rates and attribute lines of the look.
#include <gtest/gtest.h>

#include <string>

#include "game/LanguageConfig.h"
#include "game/view/league/god/LeagueAnimalDialog.h"
#include "game/view/league/god/LeagueAnimalLookAttrFrame.h"

namespace {

using D = LeagueAnimalDialog;
using A = LeagueAnimalLookAttrFrame;

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

TEST(LeagueAnimalTextTest, TheCountLabelsJoinTheirPartsWithoutBlanks) {
    EXPECT_EQ(D::treatLabel(0), "疗伤（0次）");
    EXPECT_EQ(D::feedLabel(3), "喂养（3次）");
    EXPECT_EQ(D::feedLabel(-2), msg(D::FEED_LABEL_MSG) + "-2" + msg(D::TIMES_MSG));
}

TEST(LeagueAnimalTextTest, RatesKeepTheirFractionAndLinesColourLabelAndValue) {
    const struct {
        double hundredths;
        const char* shown;
    } cases[] = {{1234, "12.34%"}, {1500, "15%"}, {5, "0.05%"}, {0, "0%"}};
    for (const auto& c : cases) EXPECT_EQ(A::percent(c.hundredths), c.shown) << c.hundredths;
    EXPECT_EQ(A::line(291, "12.34%"),
              "<FONT COLOR=\"#FFC600\">" + msg(291) + "：</FONT><FONT COLOR=\"#FFFFFF\">12.34%</FONT>");
}

}  // namespace
