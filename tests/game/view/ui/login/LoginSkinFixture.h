#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/UiClasses.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/LanguageConfig.h"
#include "game/data/login/LoginData.h"
#include "game/view/ViewFixture.h"
#include "runtime/codec/Json.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

// The login screens' panels on a stage with the login movie's real skins,
// under a host sprite standing for the login screen's skin.
namespace logintest {

inline std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

class LoginSkinTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        stage = worldStage();
        // The login screens of the start asked for the list server; the
        // panels here begin their own road.
        LoginData::reset();
        UiClasses::registerAll();
        auto loaded = rt::ClassRegistry::instance().load(TOVAN_SOURCE_DIR "/assets/ui/login.skn");
        ASSERT_TRUE(loaded) << loaded.error();
        host = std::make_shared<rt::Sprite>();
        stage->addChild(host);
    }
    // Types text into a field as the player would: the field takes the focus,
    // its text is replaced by what is typed.
    void type(const std::shared_ptr<rt::TextField>& field, const std::string& text) {
        ASSERT_TRUE(field);
        stage->setFocus(field.get());
        field->setText("");
        if (text.empty()) {
            // Erasing the last character is a change too.
            stage->injectText("x");
            stage->injectKey(true, 8);
            stage->injectKey(false, 8);
        } else {
            stage->injectText(text);
        }
    }
    static std::string plain(const std::shared_ptr<rt::TextField>& field) {
        return field ? field->text() : "(none)";
    }
    static std::string lastToast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> host;

    // A tap as the panel's recogniser reports it.
    static void tapPart(const std::shared_ptr<Touch>& touch, const std::shared_ptr<rt::DisplayObject>& part) {
        ASSERT_TRUE(part);
        touch->dispatchEvent(Touch::CLICK, rt::Value(std::static_pointer_cast<rt::Object>(part)));
    }
};

}  // namespace logintest
