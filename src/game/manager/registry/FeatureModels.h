#pragma once

#include <string_view>

#include "engine/event/EventName.h"
#include "game/manager/store/DataManager.h"
#include "runtime/value/Value.h"

// The feature models of a login, in the order the start-up barrier
// initialises them, and the record of who is playing that the barrier hands
// the adapters once every model has reported.
//
// The login starts the barrier with this list:
//
//     DataManager::init(FeatureModels::models());
//
// It sits above the models and the barrier, so the models may call the
// barrier and the store without the barrier naming them.
class FeatureModels {
public:
    // Raised by init at the place of the models that live beside their
    // screens (the sound settings); the view side runs their init.
    static constexpr EventName INIT_VIEW_MODELS = "feature_models_init_view_models";

    static DataManager::Models models();

    // Every feature model's init, in the barrier's order.
    static void init();
    // The analytics adapter's setRoleInfo, then the channel adapter's
    // gameLogin with gameLoginInfo, when one is set.
    static void tellWhoIsPlaying();
    // The record the channel adapter's gameLogin gets when the barrier
    // completes: server, account and role, level, VIP level, ingots, guild.
    static rt::Value gameLoginInfo();
};
