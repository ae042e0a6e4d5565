#pragma once

// The notice sources on the virtual loop: the notice panel's movie with the
// buttons' faces, the manager started with every source, a scripted server
// that records what the sources send, and the server clock at NOW.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../ViewFixture.h"
#include "devserver/DevServer.h"
#include "engine/manager/TimeManager.h"
#include "engine/util/TimeUtils.h"
#include "game/server/ReplyWait.h"
#include "game/view/ui/fixed/notice/NoticeBtn.h"
#include "game/view/ui/fixed/rightFrame/RightFrame.h"
#include "game/view/ui/fixed/rightFrameManager/RightFrameBtnBase.h"
#include "game/view/ui/fixed/rightFrameManager/RightFrameManager.h"
#include "runtime/display/Sprite.h"
#include "runtime/io/FileSystem.h"
#include "runtime/text/TextField.h"

namespace noticetest {

constexpr double NOW = 1'700'000'000;

inline std::string readAsset(const char* name) {
    auto bytes = rt::fs::readAll(std::string(TOVAN_SOURCE_DIR "/assets/ui/") + name);
    return bytes.ok() ? std::string(bytes.value().begin(), bytes.value().end()) : std::string();
}

class NoticeFixture : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        RightFrameManager::dataList.clear();
        writeSkin(RightFrame::skinUrl(), readAsset("rightFrame.skn"));
        writeSkin(Config::ASSET_UI_URL + "friendshare.skn", readAsset("friendshare.skn"));
        TimeUtils::setServerTime(NOW * 1000);
        devserver::DevServer::Options options;
        options.http = false;
        ASSERT_TRUE(server.start(options));
        ServerManager::init();
        ServerManager::connect("127.0.0.1", server.tcpPort());
        ASSERT_TRUE(rt::RunLoop::instance().runUntil(
            [&] { return server.connectionCount() == 1 && server.connection(0).handshakeReceived; }));
        // Toasts land on a layer of their own.
        ASSERT_TRUE(rt::ClassRegistry::instance().loadText(
            "<skins><sprite class=\"asset.ui.TxtTips\"><text name=\"txt\"/></sprite></skins>", dir.path(),
            "tips"));
        toastLayer = std::make_shared<rt::Sprite>();
        Message::init(toastLayer, "asset.ui.TxtTips");
        EventManager::addEventListener(ActiveLayer::OPEN, rt::listener([this](const rt::Value& cls) {
                                           opened.push_back(cls.native<FrameClass>());
                                       }));
    }
    void TearDown() override {
        ServerManager::closeConnect();
        ServerManager::init({});
        RightFrameManager::dataList.clear();
        ViewFixture::TearDown();
    }
    // The manager and its sources started, their skins in.
    static void start() {
        RightFrameManager::init();
        settle();
    }
    static void settle() {
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
    }
    // Whether btn is raised and in the list.
    static bool listed(const std::shared_ptr<NoticeBtn>& btn) {
        if (!btn || !btn->btn) return false;
        for (const auto& b : RightFrameManager::dataList)
            if (b == btn->btn) return true;
        return false;
    }
    static void tap(const std::shared_ptr<NoticeBtn>& btn) {
        ASSERT_TRUE(btn && btn->btn);
        btn->btn->click();
    }
    // Whole seconds on the loop, so the scheduler's tick runs.
    static void seconds(int n) { rt::RunLoop::instance().advance(n * 1000.0); }
    // The requests the server has had of message id, once there are n in all.
    std::vector<devserver::ConnectionLog::Frame> requests(int id, size_t atLeast = 0) {
        if (atLeast) rt::RunLoop::instance().runUntil([&] { return countOf(id) >= atLeast; });
        rt::RunLoop::instance().runFrames(2);
        std::vector<devserver::ConnectionLog::Frame> out;
        for (const auto& f : server.connection(0).frames)
            if (f.id == id) out.push_back(f);
        return out;
    }
    size_t countOf(int id) {
        size_t n = 0;
        for (const auto& f : server.connection(0).frames) n += f.id == id;
        return n;
    }

    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        for (const auto& t : Message::stageList()) out.push_back(t->textField()->text());
        return out;
    }

    devserver::DevServer server;
    std::shared_ptr<rt::Sprite> toastLayer;
    // The frames asked for with "ui_active_open".
    std::vector<std::shared_ptr<FrameClass>> opened;
};

}  // namespace noticetest
