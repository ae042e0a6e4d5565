#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "engine/load/LoadAssetHost.h"

// The part download's view of the game: its progress on the big loading
// screen over the unpacking background, its texts from the message table and
// its completion record in the public part of the local store.
class LoadAssetScreen : public LoadAssetHost {
public:
    // Dispatched once the loading background covers the start background,
    // which may then go; the start-up announces it under the same name.
    static constexpr EventName DEL_BG = "MAIN_DEL_BG";

    void show() override;
    void setProgress(double value, const std::string& text) override;
    void setTxt(const std::string& text) override;
    void hide() override;
    std::string getMsg(int id) override;
    void writeUpdateInfo() override;
};
