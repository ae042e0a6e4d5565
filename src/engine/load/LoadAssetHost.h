#pragma once

#include <string>

// What LoadAsset needs of the game around it: the big loading screen, the
// message texts and the local store. The start-up that downloads the parts
// implements it; the engine knows none of these directly.
class LoadAssetHost {
public:
    virtual ~LoadAssetHost() = default;

    // Shows the big loading screen at 0 with the download background.
    virtual void show() = 0;
    virtual void setProgress(double value, const std::string& text) = 0;
    virtual void setTxt(const std::string& text) = 0;
    virtual void hide() = 0;
    virtual std::string getMsg(int id) = 0;
    // Records that every part is there (an empty object under the public
    // store key UPDATE_INFO_KEY of LoadAsset).
    virtual void writeUpdateInfo() = 0;
};
