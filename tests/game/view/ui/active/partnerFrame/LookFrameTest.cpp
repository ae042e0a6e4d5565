// The look popup: the fate seats' order and count, block and crit in their
// shortest form, the skill seats by dice face, the tabs and the fate tip
// kept on the stage.
#include <gtest/gtest.h>

#include "PartnerScreensFixture.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/lookFrame/LookAttr.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/lookFrame/RelationTips.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"

namespace {

using viewtest::PartnerScreensFixture;

// Holds a LookFrame built over partner 501 of kind 201. The rows go in before partner() runs,
// since it copies name and quality from the kind's row at that moment; a test may still change vo
// or a table row before it calls show().
class LookFrameTest : public PartnerScreensFixture {
protected:
    void SetUp() override {
        PartnerScreensFixture::SetUp();
        kind(202, "鲁达", 3, 2);
        kind(204, "扈娘", 2, 3);
        fate(1, "旧识", 8, 0, 1);
        fate(2, "师兄弟", 11, 202);
        fate(3, "同乡", 13, 0, 3);
        fate(4, "知己", 12, 204);
        // Fate 99 has no row in MateRelationTable, so of the five listed ids four reach
        // relations().
        kind(201, "林冲", 4, 1, {"11"}, {"1", "2", "99", "3", "4"});
        vo = partner(501, 201);
        look = std::make_shared<LookFrame>(std::make_shared<rt::Shape>());
        look->align();
    }
    // Walks a dotted path such as attrMc.fate1 from the skin, one child at a time, and returns
    // null once a step finds no container. On the last name dot is npos, and substr cuts the
    // oversized length at the string's end.
    std::shared_ptr<rt::DisplayObjectContainer> part(const std::string& path) const {
        std::shared_ptr<rt::DisplayObjectContainer> at = look->skin();
        size_t start = 0;
        while (at && start <= path.size()) {
            const size_t dot = path.find('.', start);
            at = at->getChild<rt::DisplayObjectContainer>(path.substr(start, dot - start));
            if (dot == std::string::npos) break;
            start = dot + 1;
        }
        return at;
    }
    // A missing holder or field gives (none), which keeps it apart from a field that exists but is
    // empty, as the name of a fate without a partner is.
    std::string text(const std::string& path, const std::string& field) const {
        auto holder = part(path);
        auto txt = holder ? holder->getChild<rt::TextField>(field) : nullptr;
        return txt ? txt->text() : "(none)";
    }

    std::shared_ptr<PartnerVO> vo;
    std::shared_ptr<LookFrame> look;
};

TEST_F(LookFrameTest, FatesWithPartnersComeFirstLastListedFirstAndEmptySeatsHide) {
    look->show(vo);
    ASSERT_TRUE(look->isShow());
    // Fates 2 and 4 name a partner kind, so they lead in reverse list order: 4, 2. Fates 1 and 3
    // have mateId 0 and follow in list order: 1, 3.
    const auto& order = look->attr()->relations();
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order[0]->relationId, 4);
    EXPECT_EQ(order[1]->relationId, 2);
    EXPECT_EQ(order[2]->relationId, 1);
    EXPECT_EQ(order[3]->relationId, 3);
    EXPECT_EQ(text("attrMc.fate1", "nameTxt"), "扈娘");
    EXPECT_EQ(text("attrMc.fate2", "nameTxt"), "鲁达");
    EXPECT_EQ(text("attrMc.fate3", "nameTxt"), "");
    EXPECT_TRUE(part("attrMc.fate4")->visible());
    EXPECT_FALSE(part("attrMc.fate5")->visible());

    // Kind 203 lists no fates; showing it on the same frame must also hide the four seats the
    // first show filled.
    kind(203, "燕青", 5, 1);
    look->show(partner(503, 203));
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(part("attrMc.fate" + std::to_string(n))->visible()) << n;
}

TEST_F(LookFrameTest, BlockAndCritAreHundredthsOfAPercentInTheirShortestForm) {
    // The value is divided by 100 and loses trailing zeros: 1234 gives 12.34, 500 gives 5 and 5
    // gives 0.05.
    const std::pair<double, std::string> cases[] = {{1234, "12.34"}, {500, "5"}, {0, "0"}, {5, "0.05"}};
    for (const auto& [value, shown] : cases) EXPECT_EQ(LookAttr::percent(value), shown) << value;
    vo->fightPlayerVO->block = 1234;
    vo->fightPlayerVO->hp = 800;
    look->show(vo);
    EXPECT_EQ(text("attrMc", "blockTxt"), "格挡：12.34%");
    EXPECT_EQ(text("attrMc", "critTxt"), "暴击：0%");
    EXPECT_EQ(text("attrMc", "hpTxt"), "生命：800");
}

TEST_F(LookFrameTest, TheSkillTabShowsFilledSeatsByDiceFaceAndTheAttributeTabComesBackOnShow) {
    skillRow(7001, "枪法", 3);
    skillRow(7002, "拳法", 5);
    // Seat 1 stays empty between two filled ones, so the loop below would notice skills being
    // packed together instead of kept at their own index.
    giveSkill(*vo, 0, 7001, 2);
    giveSkill(*vo, 2, 7002, 4);
    look->show(vo);
    auto skillBtn = part("skillBtn.skillBtn");
    ASSERT_TRUE(skillBtn);
    const rt::Point at = skillBtn->localToGlobal({20, 20});
    tapOn(*stage, at.x, at.y);
    ASSERT_TRUE(part("skillMc"));
    EXPECT_FALSE(part("attrMc"));
    for (int i = 0; i < 6; ++i) {
        auto seat = std::dynamic_pointer_cast<rt::MovieClip>(part("skillMc.skillMc" + std::to_string(i)));
        ASSERT_TRUE(seat);
        EXPECT_EQ(seat->currentFrame(), i == 0 || i == 2 ? 2 : 1) << i;
    }
    EXPECT_EQ(text("skillMc.skillMc2", "nameTxt"), "拳法");
    auto lv = std::dynamic_pointer_cast<rt::MovieClip>(part("skillMc.skillMc2.lvMc"));
    ASSERT_TRUE(lv);
    EXPECT_EQ(lv->currentFrame(), 4);

    look->hide();
    look->show(vo);
    EXPECT_TRUE(part("attrMc"));
    EXPECT_FALSE(part("skillMc"));
}

TEST_F(LookFrameTest, ATapOnAFateOpensItsTipWhichStaysOnTheStage) {
    // Replaces the row SetUp made, before show() reads it; 200 letters without a space put the
    // tip's width limit to the test.
    fate(1, "旧识", 8, 0, 1, std::string(200, 'x'));
    look->show(vo);
    // Fate 1 comes third in the order 4, 2, 1, 3, so its seat is fate3.
    auto seat = part("attrMc.fate3");
    const rt::Point at = seat->localToGlobal({40, 40});
    tapOn(*stage, at.x, at.y);
    auto tip = look->attr()->tips();
    ASSERT_TRUE(tip);
    EXPECT_EQ(TipsManager::currentTips(), tip);
    EXPECT_LE(tip->x() + tip->width(), 960.5);
    EXPECT_LE(tip->y() + tip->height(), 640.5);
    EXPECT_LE(tip->width(), 335.5);
    EXPECT_EQ(rows(*tip).front(), "旧识");
}

TEST_F(LookFrameTest, AShortFateTextGetsTheLeastWidth) {
    auto shown = std::make_shared<RelationTips>();
    shown->show(*MateRelationTable::data[3], 10, 10);
    EXPECT_GE(shown->width(), 261.5);
    EXPECT_LE(shown->width(), 335.5);
}

}  // namespace
