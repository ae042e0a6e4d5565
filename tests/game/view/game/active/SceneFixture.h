#pragma once

#include <memory>
#include <string>

#include "../../../data/map/WorldFixture.h"
#include "../../../server/pack/PackLink.h"
#include "engine/gpu/texture/TextureManager.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/message/TxtMessage.h"
#include "game/data/league/LeagueFightData.h"
#include "game/data/map/MapData.h"
#include "game/data/map/MapRoleData.h"
#include "game/data/map/RegData.h"
#include "game/data/move/MoveData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/server/ReplyWait.h"
#include "game/view/game/active/ActiveLayer3d.h"
#include "game/view/game/active/MainRole.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/display/Event.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace scenetest {

// The whole world scene on the virtual loop, linked to the scripted server:
// nine owned regions around (0, 0), the camera at (1000, 1000) in region
// (0, 0), and the scene layer with its managers started.
class SceneTest : public packtest::PackLinkTest {
protected:
    void SetUp() override {
        PackLinkTest::SetUp();
        worldtest::startWorldModels();
        MoveData::init();
        DisplayObject3D::width = 960;
        DisplayObject3D::height = 640;
        DisplayObject3D::widthHalf = 480;
        DisplayObject3D::heightHalf = 320;
        for (const char* key : {"0", "1", "2", "3", "4", "5"})
            worldtest::install(key, worldtest::regionMap());
        for (int rx = -1; rx <= 1; ++rx) {
            for (int ry = -1; ry <= 1; ++ry)
                RegData::setReg(RegVO::serverDataToVO(worldtest::region(1, rx, ry, 1)));
        }
        MapData::update(1000, 1000);
        MainRole::instance.reset();
        toastLayer = std::make_shared<rt::Sprite>();
        Message::init(toastLayer);
        scene = std::make_shared<ActiveLayer3d>();
    }
    void TearDown() override {
        scene.reset();
        MainRole::instance.reset();
        SmallLoading::hideAll();
        PackLinkTest::TearDown();
    }
    // One display frame after ms of virtual time.
    void frame(double ms = 33) {
        loop.advance(ms);
        EventManager::dispatchEvent(rt::Event::ENTER_FRAME);
    }
    static std::string lastToast() {
        const auto& field = Message::txtMessage();
        return field ? field->text() : std::string();
    }
    // Which depth layer holds the view, if any.
    bool inScene(const DisplayObject3D& view) const { return view.parent() == &scene->currentDepthLayer(); }

    std::shared_ptr<rt::Sprite> toastLayer;
    std::shared_ptr<ActiveLayer3d> scene;
};

}  // namespace scenetest
