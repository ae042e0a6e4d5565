#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/Scenario.h"
#include "engine/event/EventManager.h"
#include "engine/gpu/DisplayObject3D.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/map/MapData.h"
#include "game/manager/store/TableManager.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/login/MainLogin.h"
#include "game/view/ui/progress/BigProgress.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "support/road/Road.h"

namespace tovan::test {

// The steps every road through the login screens takes: the demo server
// list on the road's own port, the channel sign-in, the start block, the
// static tables and the wait for the loading of the world.
class LoginRoad : public ::testing::Test {
protected:
    void SetUp() override {
        EventManager::addEventListener(MainLogin::LOGIN_OVER,
                                       rt::listener([this](const rt::Value&) { over = true; }));
        // The demo list names the list server's own port, which the road's
        // one server is not on: the same list, on the road's port.
        const std::string port = std::to_string(road.server().tcpPort());
        answerFirst(R"([{"id":3,"type":1000,"reply":[{"id":3,"type":1000,"json":[[1,"127.0.0.1",)" + port +
                    R"(,1,"老服","一区 青山",0,2000],[3,"127.0.0.1",)" + port +
                    R"(,1,"新服","三区 烟雨",1,2000],[2,"127.0.0.1",)" + port +
                    R"(,2,"火爆","二区 <b>江湖</b> & 风云",0,2000]]}]}])");
    }
    // Rules in front of the demo world's, for this road only.
    void answerFirst(const std::string& rulesJson) {
        auto extra = devserver::Scenario::parse(R"({"rules":)" + rulesJson + "}", {});
        ASSERT_TRUE(extra) << extra.error();
        auto& rules = road.scenario().rules;
        rules.insert(rules.begin(), extra.value().rules.begin(), extra.value().rules.end());
    }
    void channelSignsInAs(int accountId, const std::string& random) {
        answerFirst(R"([{"id":3,"type":1003,"reply":[{"id":3,"type":1003,"json":[0,)" +
                    std::to_string(accountId) + ",\"" + random + "\"]}]}]");
    }
    // From a fresh install through the notice and the channel sign-in to the
    // start block. The notice comes back once when the channel's sign-in
    // answers within its close delay; its OK then shows the start block.
    void toStartBlock() {
        road.start();
        ASSERT_TRUE(road.runUntil([] { return MainLogin::isShow && !BigProgress::isShow(); }, 30000));
        // The notice's one OK; the channel's sign-in then shows the start block.
        ASSERT_TRUE(road.runUntil([&] { return road.find("okBtn") != nullptr; }, 3000));
        road.runFor(500);
        ASSERT_TRUE(road.tap("okBtn"));
        road.runFor(1000);
        ASSERT_TRUE(road.runUntil([&] { return road.find("fastBtn") && !road.find("okBtn"); }, 5000));
        road.runFor(600);
    }
    // The tap on the start button, and the static tables after it: the demo
    // world answers every one of them, so the count reaches its end alone.
    void startAndFetchTables() {
        ASSERT_TRUE(road.tap("fastBtn"));
        countInTablesNotBuilt();
    }
    void countInTablesNotBuilt() {
        ASSERT_TRUE(road.runUntil([] { return TableManager::completeNum() > 0; }, 30000)) << logged();
        // The screens after the tables are compared once the count has
        // stood still for a second.
        for (int before = -1; before != TableManager::completeNum();) {
            before = TableManager::completeNum();
            road.runFor(1000);
        }
        ASSERT_TRUE(TableManager::isComplete()) << TableManager::completeNum() << " tables in" << logged();
    }
    bool toWorldLoading() {
        return road.runUntil([&] { return over && BigProgress::isShow(); }, 60000);
    }
    // The world stands: its display is open and the loading screen gone.
    static bool worldIsUp() {
        const auto& ui = UiLayer::instance;
        return ui && ui->fixedLayer && ui->fixedLayer->state == FixedLayer::OPEN && !BigProgress::isShow();
    }
    // From a fresh install into the world with the demo account's one role,
    // then a settling time so that the display's pieces have come in.
    void enterTheWorld(int settleMs = 1000) {
        ASSERT_TRUE(road.sendPushesAfter(3, 6, R"([900041,"10001","",0])"));
        toStartBlock();
        startAndFetchTables();
        ASSERT_TRUE(toWorldLoading()) << logged();
        ASSERT_TRUE(road.runUntil(worldIsUp, 60000)) << logged();
        if (settleMs > 0) road.runFor(settleMs);
    }
    // What the client logged, for the message of a road that stalls.
    std::string logged() {
        std::string all = "\nthe client logged:\n";
        for (const std::string& line : road.log()) all += line + "\n";
        all += "the server heard:\n";
        for (size_t c = 0; c < road.server().connectionCount(); ++c)
            for (const auto& f : road.server().connection(c).frames)
                all +=
                    std::to_string(f.id) + "/" + std::to_string(f.type) + " " + f.text().substr(0, 80) + "\n";
        (void)road.matches("stalled");
        return all;
    }
    // The payload texts of the requests the server heard as "id/type", on
    // every connection, oldest first.
    std::vector<std::string> heardTexts(const std::string& frame) {
        std::vector<std::string> texts;
        for (size_t c = 0; c < road.server().connectionCount(); ++c)
            for (const auto& f : road.server().connection(c).frames)
                if (std::to_string(f.id) + "/" + std::to_string(f.type) == frame) texts.push_back(f.text());
        return texts;
    }
    size_t heardCount(const std::string& frame) { return heardTexts(frame).size(); }
    bool heard(const std::string& frame) { return heardCount(frame) > 0; }
    bool heardWith(const std::string& frame, const std::string& payload) {
        const auto texts = heardTexts(frame);
        return std::find(texts.begin(), texts.end(), payload) != texts.end();
    }
    // The last one's text; empty when none was heard.
    std::string lastHeard(const std::string& frame) {
        const auto texts = heardTexts(frame);
        return texts.empty() ? std::string() : texts.back();
    }
    // Whether a toast on the stage shows the text, or the message of that id.
    static bool toasted(const std::string& text) {
        for (const auto& toast : Message::stageList())
            if (toast && toast->textField() && toast->textField()->text().find(text) != std::string::npos)
                return true;
        return false;
    }
    static bool toasted(int msg) { return toasted(LanguageConfig::getMsg(msg)); }
    // Where a world point stands on the window.
    static double screenX(double worldX) { return worldX - MapData::centerX() + DisplayObject3D::widthHalf; }
    static double screenY(double worldY) { return worldY - MapData::centerY() + DisplayObject3D::heightHalf; }
    // The pad, held towards a world point off the screen, walks the role
    // until the point stands near the window's middle.
    void walkTowards(double worldX, double worldY) {
        auto pad = road.find("touchMc");
        ASSERT_TRUE(pad);
        const rt::Rectangle padBox = pad->getBounds(&road.stage());
        const double padX = padBox.x + padBox.width / 2, padY = padBox.y + padBox.height / 2;
        for (int push = 0; push < 30 && std::hypot(screenX(worldX) - 480, screenY(worldY) - 320) > 150;
             ++push) {
            const double dx = screenX(worldX) - 480, dy = screenY(worldY) - 320, d = std::hypot(dx, dy);
            road.stage().injectPointer(rt::PointerPhase::Down, padX, padY);
            road.runFor(tovan::test::Road::FRAME_MS);
            road.stage().injectPointer(rt::PointerPhase::Move, padX + dx / d * 60, padY + dy / d * 60);
            road.runFor(500);
            road.stage().injectPointer(rt::PointerPhase::Up, padX + dx / d * 60, padY + dy / d * 60);
            road.runFor(100);
        }
    }
    // Types into the field in place of what it shows.
    void retype(std::string_view path, const std::string& value) {
        auto field = std::dynamic_pointer_cast<rt::TextField>(road.find(path));
        ASSERT_TRUE(field) << path;
        field->setText("");
        ASSERT_TRUE(road.type(path, value));
    }
    // The frame the clip at the path stands on; 0 when none is on show.
    int frameOf(const std::string& path) const {
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(road.find(path));
        return clip ? clip->currentFrame() : 0;
    }
    std::string text(std::string_view path) const {
        auto field = std::dynamic_pointer_cast<rt::TextField>(road.find(path));
        return field ? field->text() : "(none)";
    }

    Road road;
    bool over = false;
};

}  // namespace tovan::test
