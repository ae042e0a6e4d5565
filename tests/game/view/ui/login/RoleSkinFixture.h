/*
 * Puts the login and role-creation movies where the UI loader finds them and clears the static
 * login, texture and icon state before each test. A derived fixture calls this SetUp first,
 * creates its screen, and then calls loadSkins(), after which the screen's skin can be used. Tests
 * look parts up by name with find(), hand them to tap(), and read the outcome from the screen or
 * from lastToast().
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/gpu/texture/TextureManager.h"
#include "engine/manager/UiLoader.h"
#include "engine/touch/Touch.h"
#include "engine/ui/UiClasses.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/Config.h"
#include "game/data/login/LoginData.h"
#include "game/view/ViewFixture.h"
#include "game/view/ui/base/IconLoad.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/io/FileSystem.h"

// The role screens on the real role-creation skins, on the world stage with
// its GPU root, against no server: the login model's calls are seen in the
// events they raise.
namespace roletest {

class RoleSkinTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // Both movies are written before any screen exists, as a screen asks for its skin when it
        // is created.
        for (const char* movie : {"login.skn", "createRole.skn"}) {
            auto skins = rt::fs::readAll(std::string(TOVAN_SOURCE_DIR "/assets/ui/") + movie);
            ASSERT_TRUE(skins.ok());
            writeSkin(Config::ASSET_UI_URL + movie, std::string(skins.value().begin(), skins.value().end()));
        }
        stage = worldStage();
        UiClasses::registerAll();
        Message::init(ViewManager::ALL_LAYER, "asset.ui.TxtTips");
        LoginData::reset();
        TextureManager::reset();
        IconLoad::reset();
    }
    // Call this after creating the screen, since an idle loader ends the wait. The result is not
    // reported, so the caller asserts that its skin is there.
    void loadSkins() {
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
    }
    // Searches depth first and returns the first match, or null, which tap() turns into a test
    // failure.
    static std::shared_ptr<rt::DisplayObject> find(const rt::DisplayObjectContainer& in,
                                                   std::string_view name) {
        for (int i = 0; i < in.numChildren(); ++i) {
            auto child = in.getChildAt(i);
            if (child->name() == name) return child;
            if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child))
                if (auto found = find(*box, name)) return found;
        }
        return nullptr;
    }
    // A tap as the screen's recogniser reports it.
    static void tap(const std::shared_ptr<Touch>& touch, const std::shared_ptr<rt::DisplayObject>& part) {
        ASSERT_TRUE(part);
        touch->dispatchEvent(Touch::CLICK, rt::Value(std::static_pointer_cast<rt::Object>(part)));
    }
    // The newest toast is at the back of the list; with no toast the result is an empty string.
    static std::string lastToast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }

    std::shared_ptr<rt::Stage> stage;
};

}  // namespace roletest
