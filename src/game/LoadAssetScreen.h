#pragma once

#include <string>

#include "engine/load/LoadAssetHost.h"

// The part download's view of the game: its progress on the big loading
// screen over the unpacking background, its texts from the message table and
// its completion record in the public part of the local store.
class LoadAssetScreen : public LoadAssetHost {
public:
    void show() override;
    void setProgress(double value, const std::string& text) override;
    void setTxt(const std::string& text) override;
    void hide() override;
    std::string getMsg(int id) override;
    void writeUpdateInfo() override;
};
