#pragma once

#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "engine/ui/progressBar/BaseProgressBar.h"
#include "game/view/game/active/MainRole.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

// The bar of the player's cast that returns the role to its sect, under the
// role and over the whole UI. The role starts it with the cast length in
// display frames and hides it when the cast is cancelled:
//
//     EventManager::dispatchEvent(MainRole::GO_HOME_UI, 150);
//     EventManager::dispatchEvent(MainRole::HIDE_GO_HOME_UI, true);
//
// A hidden bar's count runs on unseen until the cast's end; a new cast
// restarts it from 0.
class GoHomeBar {
public:
    static constexpr std::string_view SKIN = "asset.ui.goHomeMc";

    // Listens to the role's cast events for the whole run.
    static void init();

    static const std::shared_ptr<rt::DisplayObjectContainer>& skin() { return skin_; }
    static const BaseProgressBar& bar() { return bar_; }
    static int currFrame() { return currFrame_; }
    // Forgets the skin and the count, as a new process would; for tests.
    static void reset();

private:
    static bool makeSkin();
    static void onShow(const rt::Value& frames);
    static void onHide(const rt::Value& payload);
    static void onEnterFrame(const rt::Value& payload);
    static void step();
    static void removeSkin();

    static inline std::shared_ptr<rt::DisplayObjectContainer> skin_;
    static inline BaseProgressBar bar_;
    static inline double width_ = 0;
    static inline double height_ = 0;
    static inline int currFrame_ = 0;
    static inline int totalFrame_ = 0;
};
