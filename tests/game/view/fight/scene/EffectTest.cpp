/*
 * Tests the moving effects of an attack and the spark a hit leaves on its target, frame by frame
 * in a full scene. An effect is entered in its attacker's set, played between two points, stepped
 * by the scene and taken out of the set when its last frame is reached. The tests follow that set
 * to learn when an effect is over. Blending is checked through the calls the recording context
 * collects, so those are cleared just before the step that is measured.
 */
#include "game/view/fight/scene/Effect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/view/fight/scene/EffectView.h"
#include "game/view/fight/scene/FightScene.h"
#include "game/view/fight/scene/Fire.h"

namespace {

using namespace fightscene;
using fightstage::style;
using fightstage::sufferer;

class EffectTest : public FightScene {
protected:
    void SetUp() override {
        FightScene::SetUp();
        placeAll();
    }
    // The effect goes into the set before it is played, because play() can end it at once and then
    // removes it; entered afterwards, it would stay there for good. The returned pointer keeps it
    // readable after the role has dropped it.
    std::shared_ptr<Effect> playOn(FightRole& attacker, const EffectXml& xml, const StyleReportVO& move) {
        auto effect = std::make_shared<Effect>(attacker, nullptr);
        attacker.effectDic.insert(effect);
        effect->play(xml, Effect::getEffectTarget(xml.startPoint, move),
                     Effect::getEffectTarget(xml.endPoint, move), attacker.x, attacker.y);
        return effect;
    }
};

TEST_F(EffectTest, APointIsPlayableWhenItIsSelfFixedOrAKeyOfTheMove) {
    // Two sufferers make 4 and 5 usable as points, while 3 and 6 are not. Both ends must be
    // usable, so one bad end is enough to rule an effect out.
    auto move = style({sufferer("b", 5), sufferer("b", 6)});
    struct Case {
        int start, end;
        bool playable;
    };
    const Case cases[] = {{0, 4, true}, {10, 5, true}, {0, 10, true}, {4, 6, false}, {3, 4, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Effect::isEnablePlay(EffectXml{.startPoint = c.start, .endPoint = c.end}, *move),
                  c.playable)
            << c.start << ">" << c.end;
    }
}

// Start and end from their base points plus offsets, mirrored for team b;
// a move of 100 px over 12 frames steps 8 px a frame; the end is the
// sufferer's seat even after it moved.
TEST_F(EffectTest, AnEffectTravelsFromItsStartToTheSeatOfItsTarget) {
    effectSet(20, 12);
    auto move = style({sufferer("a", 1)});
    FightRole& b1 = role("b", 1);
    role("a", 1).x += 300;  // it dodged away
    const FightRole::Point seat = FightRole::sitePoint("a", 1);
    // Point 10 has its base at x 0 and the offset is mirrored for team b, so 30 becomes -30 while
    // y stays 5. Point 4 is the first sufferer of the move.
    const EffectXml xml{.id = 20,
                        .startPoint = 10,
                        .startPointX = 30,
                        .startPointY = 5,
                        .endPoint = 4,
                        .endPointX = 0,
                        .endPointY = 0};
    auto effect = playOn(b1, xml, *move);
    EXPECT_EQ(effect->skin->x, -30);
    EXPECT_EQ(effect->skin->y, 5);
    EXPECT_EQ(effect->skin->scaleX, -2);
    EXPECT_EQ(effect->skin->scaleY, 2);
    EXPECT_EQ(effect->skin->parent(), scene->parent3D4.get());
    // The distance runs from -30 to the seat, hence the 30 added, and the step is cut to whole
    // pixels.
    EXPECT_EQ(effect->effectXByFrame, int((seat.x + 30) / 12));
    std::vector<double> xs;
    // The limit of 30 steps ends the loop even if the effect never finishes, so a failure shows
    // below instead of hanging the run.
    while (!b1.effectDic.empty() && xs.size() < 30) {
        step();
        xs.push_back(effect->skin->x);
    }
    EXPECT_TRUE(b1.effectDic.empty());
    EXPECT_EQ(effect->skin->parent(), nullptr);

    // 100 px over 12 frames: 8 px a frame.
    effectSet(21, 12);
    // Puts the role back on its seat after the dodge above, since this effect starts from where
    // its attacker stands.
    role("a", 1).x = role("a", 1).selfX;
    auto straight =
        playOn(role("a", 1), EffectXml{.id = 21, .startPoint = 0, .endPoint = 0, .endPointX = 100},
               *style({sufferer("b", 1)}));
    EXPECT_EQ(straight->effectXByFrame, 8);
}

// 1102 moves over 10 frames and then stays until its set's last frame.
TEST_F(EffectTest, SomeEffectsArriveAfterTenFramesAndWaitThere) {
    effectSet(1102, 16);
    FightRole& a1 = role("a", 1);
    auto effect = playOn(a1, EffectXml{.id = 1102, .startPoint = 0, .endPoint = 0, .endPointX = 100},
                         *style({sufferer("b", 1)}));
    EXPECT_EQ(effect->moveFrame, 10);
    const double start = effect->skin->x;
    step(13);
    // 100 px over 10 frames is 10 px a step, and 11 steps are taken, so it comes to rest at 110
    // and not at 100.
    EXPECT_EQ(effect->skin->x - start, 110);  // frames 0 to 10 step
    step(1);
    EXPECT_EQ(effect->skin->x - start, 110);
    EXPECT_FALSE(a1.effectDic.empty());
    // Together these are 19 steps, past the end of a set of 16 frames.
    step(5);
    EXPECT_TRUE(a1.effectDic.empty());
}

TEST_F(EffectTest, AStoppedEffectHoldsItsFrameAndPlace) {
    effectSet(20, 12);
    FightRole& a1 = role("a", 1);
    auto effect = playOn(a1, EffectXml{.id = 20, .startPoint = 0, .endPoint = 0, .endPointX = 120},
                         *style({sufferer("b", 1)}));
    step(3);
    // Animation and movement are halted separately, so both calls are needed to freeze the effect,
    // and both are undone below.
    effect->stop();
    effect->stopMove();
    const double x = effect->skin->x;
    const int frame = effect->skin->currentFrame();
    step(5);
    EXPECT_EQ(effect->skin->x, x);
    EXPECT_EQ(effect->skin->currentFrame(), frame);
    effect->playFrom();
    effect->startMove();
    step();
    // It goes on from where it stood, by one step of 120 / 12 = 10 px.
    EXPECT_EQ(effect->skin->x, x + 10);
}

// A set that is missing or empty cannot reach a last frame: the effect ends
// as it is played, so its attacker is not held.
TEST_F(EffectTest, AnEffectWithoutItsSetEndsAtOnce) {
    FightRole& a1 = role("a", 1);
    // No set was registered under 999, so there is no last frame to wait for.
    playOn(a1, EffectXml{.id = 999, .startPoint = 0, .endPoint = 4}, *style({sufferer("b", 1)}));
    EXPECT_TRUE(a1.effectDic.empty());
}

// Sets that ask for it, and every spark, draw with their colours added;
// the scene's usual blending comes back after each.
TEST_F(EffectTest, AdditiveSetsAndSparksChangeTheBlendAroundTheirDraw) {
    static constexpr const char* ADDITIVE = "setBlendFactors sourceAlpha sourceAlpha";
    // The filter attribute is what asks for added colours; set 21 is the same without it and
    // serves as the comparison.
    effectSet(20, 4, "filter=\"1\"");
    effectSet(21, 4);
    fireSet(1, 3);
    FightRole& a1 = role("a", 1);
    playOn(a1, EffectXml{.id = 20, .startPoint = 0, .endPoint = 0}, *style({sufferer("b", 1)}));
    context->clearCalls();
    step();
    // Quads laid opaque, texel for pixel, switch blending off and on around
    // themselves too; the additive set's own change is the one counted.
    EXPECT_EQ(calls(ADDITIVE).size(), 1u);
    EXPECT_EQ(calls("setBlendFactors").back(), "setBlendFactors sourceAlpha oneMinusSourceAlpha");
    // Lets the four frames run out, so that the effect is off the stage before the next one is
    // measured.
    step(4);
    playOn(a1, EffectXml{.id = 21, .startPoint = 0, .endPoint = 0}, *style({sufferer("b", 1)}));
    context->clearCalls();
    step();
    EXPECT_TRUE(calls(ADDITIVE).empty());
    step(4);
    role("b", 1).fire->play(*sufferer("b", 1), std::make_shared<AtkPointXml>(AtkPointXml{.fireId = 1}).get(),
                            false);
    context->clearCalls();
    step();
    // The spark's set was registered without the filter attribute and is still drawn with its
    // colours added.
    EXPECT_EQ(calls(ADDITIVE).size(), 1u);
    EXPECT_EQ(calls("setBlendFactors").back(), "setBlendFactors sourceAlpha oneMinusSourceAlpha");
}

TEST_F(EffectTest, TheSparkOfAHitByItsKind) {
    fireSet(3, 4);
    fireSet(Fire::PARRY_FIRE, 4);
    fireSet(Fire::BLOCK_FIRE, 4);
    struct Case {
        const char* name;
        int fireId;
        int parry;
        bool block;
        bool isDie;
        int hp;
        int shown;  // 0: none
        bool offset;
    };
    // A parry shows its own spark even when the hit names none. On the last hit the remaining HP
    // decides: with 40 left the parry spark stays, with 0 the hit's own spark 3 is shown. A
    // block's spark ignores the offset and sits on the role itself.
    const Case cases[] = {
        {"plain", 3, 0, false, false, 500, 3, true},
        {"none", 0, 0, false, false, 500, 0, false},
        {"parried", 0, 7, false, false, 500, Fire::PARRY_FIRE, true},
        {"parried last hit on a standing role", 3, 7, false, true, 40, Fire::PARRY_FIRE, true},
        {"parried killing hit", 3, 7, false, true, 0, 3, true},
        {"blocked", 0, 0, true, false, 500, Fire::BLOCK_FIRE, false},
    };
    for (const Case& c : cases) {
        FightRole& b2 = role("b", 2);
        // The role is used again for each case, so a spark left from the one before has to go
        // first, or the case without a spark would find it.
        b2.fire->clear();
        b2.fightRoleBaseVo->hp = c.hp;
        auto record = sufferer("b", 2);
        record->styleId = c.parry;
        record->isBlock = c.block;
        const AtkPointXml point{.fireId = c.fireId, .fireX = 20, .fireY = -60};
        b2.fire->play(*record, &point, c.isDie);
        if (c.shown == 0) {
            EXPECT_EQ(b2.fire->parent(), nullptr) << c.name;
            continue;
        }
        EXPECT_EQ(b2.fire->parent(), scene->parent3D5.get()) << c.name;
        EXPECT_EQ(b2.fire->getTextureData(), FightLoad::fireTexture(c.shown)) << c.name;
        // The offset is mirrored for team b in x only: 20 lands to the left of the role, and -60
        // is added to y as it is.
        EXPECT_EQ(b2.fire->x, b2.x - (c.offset ? 20 : 0)) << c.name;
        EXPECT_EQ(b2.fire->y, b2.y + (c.offset ? -60 : 0)) << c.name;
        EXPECT_EQ(b2.fire->scaleX, -1) << c.name;
    }
    // It takes itself off when its animation wraps.
    step(5);
    // The spark still up is the one from the blocked case; its set has 4 frames, so five steps
    // take it past the wrap.
    EXPECT_EQ(role("b", 2).fire->parent(), nullptr);
}

}  // namespace
