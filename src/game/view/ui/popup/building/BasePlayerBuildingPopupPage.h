#pragma once

#include <memory>

#include "game/view/ui/popup/building/IBuildPopupPage.h"

// The page of a building in another player's region: it shows the skin's
// frame of its type and draws it; nothing else by default.
class BasePlayerBuildingPopupPage : public IBuildPopupPage {
public:
    void setup(const std::shared_ptr<rt::MovieClip>& skin) override;
    void clear() override {}
    void update() override {}
    void beginTouch(const rt::DisplayObject*) override {}
    void clickTouch(const rt::DisplayObject*) override {}

    const int type;
    std::shared_ptr<rt::MovieClip> skin;

protected:
    explicit BasePlayerBuildingPopupPage(int type) : type(type) {}
};
