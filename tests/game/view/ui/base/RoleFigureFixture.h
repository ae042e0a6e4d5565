#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/manager/UiLoader.h"
#include "game/Config.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/io/Folders.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/skin/ClassRegistry.h"
#include "support/world/ViewWorld.h"

namespace rolefigure {

// An install folder with figure movies written by the test, a holder on a
// stage so clips play, and the loader and class registry emptied.
class RoleFigureTest : public ViewWorldTest {
protected:
    static constexpr int FRAMES = 8;

    void SetUp() override {
        ViewWorldTest::SetUp();
        rt::setLogSink([](std::string_view, std::string_view) {});
        rt::Folders::setInstall(dir.path() / "install");
        stage = std::make_shared<rt::Stage>(960, 640);
        holder = std::make_shared<rt::Sprite>();
        stage->addChild(holder);
    }

    // A clip of FRAMES frames whose one part is named `part`, so a test can
    // tell which class an object was made from.
    static std::string clip(const std::string& className, const std::string& part) {
        return "<clip class=\"" + className + "\" totalFrames=\"" + std::to_string(FRAMES) +
               "\"><shape name=\"" + part +
               "\"><rect width=\"20\" height=\"40\" fill=\"#884422\"/></shape></clip>\n";
    }
    void movie(const std::string& url, const std::string& classes) {
        const std::string text = "<skins>\n" + classes + "</skins>\n";
        ASSERT_TRUE(
            rt::fs::writeAtomic(dir.path() / "install" / url,
                                std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())));
    }
    void settle() {
        loop.runUntil([] { return !UiLoader::isLoading(); });
    }
    static bool madeFrom(const std::shared_ptr<rt::MovieClip>& clip, const char* part) {
        return clip && clip->getChildByName(part) != nullptr;
    }

    rt::RunLoop& loop = rt::RunLoop::instance();
    rt::FileTempFolder dir;
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> holder;
};

}  // namespace rolefigure
