#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../ViewFixture.h"
#include "devserver/DevServer.h"
#include "devserver/Scenario.h"
#include "engine/file/QvFile.h"
#include "engine/load/Load.h"
#include "engine/load/LoadManager.h"
#include "engine/touch/TouchStageEvent.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/data/map/MapData.h"
#include "game/data/map/RegData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/DailyTaskTable.h"
#include "game/data/table/RegInfoTable.h"
#include "game/data/table/TaskEventTable.h"
#include "game/data/table/TaskTable.h"
#include "game/data/table/tableVO/RegInfoTableVO.h"
#include "game/data/task/DailyTaskData.h"
#include "game/data/task/TaskData.h"
#include "game/data/task/TaskEventData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/server/ServerManager.h"
#include "game/server/pack/TaskPack.h"
#include "game/view/game/active/MainRole.h"
#include "game/view/ui/taskEvent/BaseTaskEventPool.h"
#include "game/view/ui/taskEvent/TaskEventMain.h"
#include "runtime/codec/Xml.h"

// The task events on the view core with the demo world: its task-event table
// and scripts copied into the install folder, its scenario on the scripted
// server, and the link connected.
namespace taskeventtest {

// A region at (regX, regY) owned by a role of sect (0: the public region).
inline std::shared_ptr<RegVO> region(int regX, int regY, int sect) {
    auto vo = std::make_shared<RegVO>();
    vo->regX = regX;
    vo->regY = regY;
    vo->baseRoleVO = std::make_shared<BaseRoleVO>();
    vo->baseRoleVO->gangId = sect;
    return vo;
}

// The world position moves into vo's region, which the cache then holds.
inline void enter(const std::shared_ptr<RegVO>& vo) {
    RegData::setReg(vo);
    MapData::worldXY.regX = vo->regX;
    MapData::worldXY.regY = vo->regY;
}

// A region layout whose wild spots are these (x, y) texts.
inline std::shared_ptr<RegInfoTableVO> layout(std::vector<std::vector<std::string>> spots) {
    auto vo = std::make_shared<RegInfoTableVO>();
    vo->wild = std::move(spots);
    return vo;
}

// A player that plays nothing: its run ends at the next tap anywhere on the
// stage, or on hide. The runner's tests seat it in place of the real
// players, whose own tests show what each one plays.
class TapPlayer : public BaseTaskEvent {
public:
    void start(const Row& row, CallBack back) override {
        row_ = row;
        back_ = std::move(back);
        EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_END,
                                       rt::listener(this, &TapPlayer::onTap));
    }
    void hide() override {
        if (!row_) return;
        EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_END,
                                          rt::listener(this, &TapPlayer::onTap));
        const Row row = std::move(row_);
        row_.reset();
        const std::string key = TaskEventData::keyOf(row->doId, row->doAcc);
        EventManager::dispatchEvent(key, key);
        CallBack back = std::move(back_);
        if (back) back(nullptr);
    }

private:
    void onTap(const rt::Value&) { hide(); }

    Row row_;
    CallBack back_;
};

// A runner whose six players are tap players.
inline std::shared_ptr<TaskEventMain> tapRunner() {
    auto main = std::make_shared<TaskEventMain>();
    for (auto* seat :
         {&main->cartoon3D, &main->dialogue, &main->chat, &main->choose, &main->guide, &main->fight})
        *seat = std::make_shared<TapPlayer>();
    return main;
}

// A loaded pool of kind P holding the script text, as the pool table holds
// it for row.
template <typename P>
std::shared_ptr<P> scriptPool(const std::shared_ptr<TaskEventTableVO>& row, std::string_view script) {
    auto pool = std::make_shared<P>();
    auto parsed = rt::Xml::parse(script);
    if (parsed) pool->xml = parsed.value();
    pool->len = static_cast<int>(pool->xml.root().children("Step").size());
    pool->isLoading = false;
    BaseTaskEventPool::dict[row] = pool;
    return pool;
}

inline std::shared_ptr<TaskEventTableVO> makeRow(int doId, int doAcc, int acc = 0) {
    auto row = std::make_shared<TaskEventTableVO>();
    row->event = 99;
    row->acc = acc;
    row->doId = doId;
    row->doAcc = doAcc;
    row->eventType = TaskEventData::keyOf(99, acc);
    return row;
}

class TaskEventFixture : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // Earlier suites may leave a tween table whose frame listener the
        // hub's reset dropped.
        QvTween::reset();
        std::filesystem::copy(
            TOVAN_SOURCE_DIR "/tools/devserver/demo/task", dir.path() / "install",
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        rt::Folders::setStorage(dir.path() / "storage");
        rt::setLogSink([this](std::string_view, std::string_view message) { logged.emplace_back(message); });
        Config::ASSET_URL = "";
        Config::ASSET_UI_URL = "ui/";
        LoadManager::setLoadClass<Load, QvFile>();
        resetModels();
        TaskData::init();
        DailyTaskData::init();
        TaskEventData::init();
        DailyTaskTable::init();
        // The two models' holds on the data barrier, released as their first
        // messages would; a test that connects brings the real ones too,
        // which the barrier no longer counts.
        DataManager::receiveInitData("TaskData");
        DataManager::receiveInitData("DailyTaskData");
    }
    void TearDown() override {
        ServerManager::closeConnect();
        ServerManager::init({});
        resetModels();
        LoadManager::reset();
        QvTween::reset();
        Config::init();
        ViewFixture::TearDown();
    }
    static void resetModels() {
        if (TaskEventMain::instance) TaskEventMain::instance->stop();
        TaskEventMain::reset();
        BaseTaskEventPool::clearAll();
        TaskData::reset();
        DailyTaskData::reset();
        DailyTaskTable::reset();
        TaskEventData::reset();
        TaskEventTable::reset();
        TaskTable::reset();
        RegData::init();
        MapData::worldXY = XYVO{};
        RegInfoTable::data.clear();
        MapData::state = 0;
        MainRole::instance.reset();
    }

    // The demo world's server, connected, its table fetched and its pushes in.
    void connect() {
        // The static tables are in before any role logs in.
        TaskEventTable::init();
        ASSERT_TRUE(loop().runUntil([] { return !TaskEventTable::data.empty(); }));
        auto scenario = devserver::Scenario::load(TOVAN_SOURCE_DIR "/tools/devserver/demo/task.json");
        ASSERT_TRUE(scenario) << scenario.error();
        server.setScenario(std::move(scenario).value());
        devserver::DevServer::Options options;
        options.http = false;
        ASSERT_TRUE(server.start(options));
        ServerManager::init();
        ServerManager::connect("127.0.0.1", server.tcpPort());
        ASSERT_TRUE(loop().runUntil(
            [&] { return server.connectionCount() == 1 && server.connection(0).handshakeReceived; }));
        TaskTable::init();
        ASSERT_TRUE(
            loop().runUntil([] { return TaskData::allData.size() == 2 && !TaskTable::data.empty(); }));
    }
    // The requests the server has received once it has n of them.
    const std::vector<devserver::ConnectionLog::Frame>& requests(size_t n) {
        EXPECT_TRUE(loop().runUntil([&] { return server.connection(0).frames.size() >= n; }));
        return server.connection(0).frames;
    }
    static rt::RunLoop& loop() { return rt::RunLoop::instance(); }
    static void tap() {
        EventManager::dispatchEvent(TouchStageEvent::STAGE_TOUCH_END, true);
        frames(1);
    }

    devserver::DevServer server;
    std::vector<std::string> logged;
};

}  // namespace taskeventtest
