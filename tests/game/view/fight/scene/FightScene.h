#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/gpu/SpriteTestSupport.h"
#include "engine/gpu/group/Sprite3DGroup.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/data/fight/FightData.h"
#include "game/view/fight/Fight3D.h"
#include "game/view/fight/FightLoad.h"
#include "game/view/fight/FightMain.h"
#include "game/view/fight/scene/FightRole.h"
#include "game/view/fight/scene/FightStage.h"
#include "game/view/fight/scene/FlyImg.h"
#include "game/view/fight/scene/FlyMarks.h"
#include "runtime/display/Event.h"

// The fight scene on the recording context and the virtual loop: eighteen
// roles of one figure on their seats, with body, effect and spark sets made
// in code and handed to the fight preload, and display frames as the game
// runs them (the hub's "enterFrame", then the scene's pass with its
// "play_end"s).
namespace fightscene {

inline constexpr int FIGURE = 7;

class FightScene : public gpu_test::SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        // Group descriptions are cached process-wide, a missing one too.
        Sprite3DGroup::clearCache();
        startContext(2000);
        QvTween::reset();
        FightMain::reset();
        FightLoad::reset();
        // Damage numbers go on a fresh top root, drawn from the fight skin.
        ViewManager::reset();
        flymarks::loadSkins();
        FightData::fightInfo = std::make_shared<FightInfo>();
        scene = std::make_shared<Fight3D>();
        scene->visible = true;
        FightMain::fight3D = scene;
        root->addChild(scene);
        bodySet("fightStand_6.xml", 4);
    }
    void TearDown() override {
        // The preload gives back the use each set holds.
        sets_.clear();
        FightMain::reset();
        FightLoad::reset();
        FightMain::fight3D.reset();
        FightData::fightInfo.reset();
        scene.reset();
        QvTween::reset();
        SpriteTest::TearDown();
    }

    // Both teams on every seat, or the given seats only.
    void placeAll(int hp = 500) {
        for (int seat = 1; seat <= 9; ++seat) {
            fightstage::place(fightstage::record("a", seat, hp, FIGURE));
            fightstage::place(fightstage::record("b", seat, hp, FIGURE));
        }
    }
    static FightRole& role(const std::string& team, int seat) { return *FightMain::getRole(team, seat); }

    // A set of n 8 x 8 frames; subAttrs adds attributes to SubTexture i.
    std::shared_ptr<TextureData> makeSet(int frames, const std::string& rootAttrs = "",
                                         const std::map<int, std::string>& subAttrs = {}) {
        const std::string name = "set" + std::to_string(++made_);
        std::string xml = "<TextureAtlas imagePath=\"" + name + ".png\" " + rootAttrs + ">";
        for (int i = 0; i < frames; ++i) {
            const auto extra = subAttrs.find(i);
            xml += "<SubTexture x=\"" + std::to_string(i % 8 * 8) + "\" y=\"" + std::to_string(i / 8 * 8) +
                   "\" width=\"8\" height=\"8\" frameX=\"0\" frameY=\"0\" " +
                   (extra != subAttrs.end() ? extra->second : "") + "/>";
        }
        gpu_test::Files::put(name + ".png", gpu_test::png(64, 64));
        gpu_test::Files::put(name + ".xml", xml + "</TextureAtlas>");
        auto data = load(name + ".xml");
        // Held as the preload holds its sets (and given back by its reset),
        // so the cache never hands this texture to the next set of the
        // same size.
        if (data) {
            data->useStart();
            sets_.push_back(data);
        }
        return data;
    }
    void bodySet(const std::string& name, int frames, const std::map<int, std::string>& subAttrs = {}) {
        FightLoad::roleAssetObj[FightLoad::ROLE_URL() + std::to_string(FIGURE) + "/" + name] =
            makeSet(frames, "", subAttrs);
    }
    void effectSet(int id, int frames, const std::string& rootAttrs = "") {
        FightLoad::effectObj[id] = {true, makeSet(frames, rootAttrs)};
    }
    void fireSet(int id, int frames) { FightLoad::fireObj[id] = {true, makeSet(frames)}; }

    // Display frames as the game runs them.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            EventManager::dispatchEvent(rt::Event::ENTER_FRAME);
            turn();
            pass();
        }
    }
    // Display frames of 33 ms on the loop, for tweens and delays.
    void timed(int n) {
        for (int i = 0; i < n; ++i) {
            rt::RunLoop::instance().advance(33);
            step();
        }
    }

    std::shared_ptr<Fight3D> scene;

private:
    int made_ = 0;
    std::vector<std::shared_ptr<TextureData>> sets_;
};

}  // namespace fightscene
