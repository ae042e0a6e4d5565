#pragma once

// The view core on the virtual loop (ViewWorld): an install folder with a
// small public skin movie, and frames that count what their host does to
// them.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/manager/UiLoader.h"
#include "engine/platform/PlatformManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/Config.h"
#include "game/data/login/LoginData.h"
#include "game/manager/store/DataManager.h"
#include "game/server/ServerManager.h"
#include "game/view/GameLayer.h"
#include "game/view/ViewManager.h"
#include "game/view/info/InfoEvent.h"
#include "game/view/info/ModelReactions.h"
#include "game/view/system/SystemError.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/fixed/marqueeFrame/MarqueeFrame.h"
#include "game/view/ui/login/MainLogin.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/reward/Reward.h"
#include "game/view/ui/taskEvent/BaseTaskEventPool.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/Event.h"
#include "runtime/display/Stage.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/io/Folders.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/FontSetup.h"
#include "support/world/ViewWorld.h"

// Stack entries in failure messages: "2", or "frame@0x...".
inline void PrintTo(const LayerEntry& entry, std::ostream* os) {
    if (entry.isFrame())
        *os << "frame@" << entry.frame.get();
    else
        *os << entry.layer;
}

namespace viewtest {

// A frame or popup that records its host's calls. Like a real one it shows
// itself only once its skin is in (skinLoaded), never when constructed.
template <int Tag>
class CountingFrame : public rt::Object, public IChildFrame {
public:
    explicit CountingFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent(parent) {
        made().push_back(this);
    }
    static std::vector<CountingFrame*>& made() {
        static std::vector<CountingFrame*> all;
        return all;
    }
    static const std::shared_ptr<FrameClass>& cls() { return FrameClass::of<CountingFrame>(); }

    void skinLoaded() {
        align();
        show();
    }
    void show() override { ++shows; }
    void hide() override { ++hides; }
    void align() override { ++aligns; }

    std::weak_ptr<rt::DisplayObjectContainer> parent;
    int shows = 0;
    int hides = 0;
    int aligns = 0;
    int page = 0;  // state a frame keeps across closings
};
using FrameA = CountingFrame<1>;
using FrameB = CountingFrame<2>;
using FrameX = CountingFrame<3>;

// The channel adapter of a build with an SDK, recording the calls made on it.
class FakePlatform : public BasePlatform {
public:
    void setSession(std::string uid, std::string session) {
        _platformUid = std::move(uid);
        _platformSession = std::move(session);
    }
    void toolBar(bool show) override { toolBars.push_back(show); }
    void logout() override { ++logouts; }
    std::vector<bool> toolBars;
    int logouts = 0;
};

class ViewFixture : public ViewWorldTest {
protected:
    static void SetUpTestSuite() { rt::FontSetup::setConfigFile(TOVAN_SOURCE_DIR "/assets/fonts.conf"); }

    void SetUp() override {
        ViewWorldTest::SetUp();
        // As start-up does: the hub hears every display frame.
        rt::RunLoop::instance().addFrameHandler(
            rt::listener([] { EventManager::dispatchEvent(rt::Event::ENTER_FRAME, true); }));
        rt::setLogSink([](std::string_view, std::string_view) {});
        // The screens hear what the models ask for, as ViewManager::init has
        // them do before any login.
        ModelReactions::init();
        rt::Folders::setInstall(dir.path() / "install");
        writeSkin(UiLayer::publicAssetUrl(),
                  "<skins>\n<sprite class=\"asset.ui.TxtTips\"><text name=\"txt\"/></sprite>\n</skins>\n");
        FrameA::made().clear();
        FrameB::made().clear();
        FrameX::made().clear();
    }
    void writeSkin(const std::string& url, const std::string& text) {
        ASSERT_TRUE(
            rt::fs::writeAtomic(dir.path() / "install" / url,
                                std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())));
    }

    // ViewManager::init with the public skins loaded: the login screens show.
    void initViews() {
        ViewManager::init();
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        ASSERT_TRUE(UiLayer::instance->tipsLayer);
        // The login screens began a road to a list server that is not there
        // (the link is not set up); the model starts afresh, as after a
        // server's answer, and the busy indicator of that road goes with it.
        LoginData::reset();
        SmallLoading::hideAll();
    }
    // The data barrier of a login, complete.
    // Every model the last login road registered reports as well.
    static void completeData() {
        for (int i = 0; i <= DataManager::MIN_INIT_DATA; ++i) DataManager::addReceiveInitData();
        while (DataManager::currentInitDataNum() < DataManager::initDataNum())
            DataManager::receiveInitData("test");
    }
    // From the end of the login screens into the world, data already in.
    void enterWorld() {
        completeData();
        EventManager::dispatchEvent(MainLogin::LOGIN_OVER, true);
        rt::RunLoop::instance().advance(Config::LOAD_TIME);
        ASSERT_EQ(ViewManager::list().size(), 1u);
    }
    static void frames(int n) { rt::RunLoop::instance().runFrames(n); }
    // A press and a release at one stage point, a display frame after each.
    static void tapOn(rt::Stage& stage, double x, double y) {
        stage.injectPointer(rt::PointerPhase::Down, x, y);
        frames(1);
        stage.injectPointer(rt::PointerPhase::Up, x, y);
        frames(1);
    }
    // A stage that hears the pointer, with the views up and the world at the
    // front, the UI root on it.
    std::shared_ptr<rt::Stage> worldStage() {
        auto stage = std::make_shared<rt::Stage>(960, 640);
        StageManager::stage = stage;
        Touch::init(stage);
        initViews();
        enterWorld();
        stage->addChild(ViewManager::ALL_LAYER);
        return stage;
    }
    static std::vector<LayerEntry> stack(std::initializer_list<LayerEntry> entries) { return entries; }
    template <typename F>
    static std::shared_ptr<IChildFrame> frameOf() {
        return ActiveLayer::instance ? ActiveLayer::instance->frameOf(F::cls()) : nullptr;
    }
    static void openFrame(const std::shared_ptr<FrameClass>& cls) {
        EventManager::dispatchEvent(ActiveLayer::OPEN, cls);
    }
    static void closeFrame() { EventManager::dispatchEvent(ActiveLayer::CLOSE, true); }

    rt::FileTempFolder dir;
};

}  // namespace viewtest
