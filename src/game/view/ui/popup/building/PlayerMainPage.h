#pragma once

#include <memory>

#include "game/view/ui/popup/building/BasePlayerBuildingPopupPage.h"
#include "runtime/value/Value.h"

// Another player's main hall: the owner's name and strength beside the
// player's own, and the attack on it. Only the enemy camp can be attacked;
// a party short of health is asked first. The fight that the server starts
// ends back in the world.
class PlayerMainPage : public BasePlayerBuildingPopupPage {
public:
    static constexpr int MAIN_HALL_MSG = 1135;
    static constexpr int STRENGTH_MSG = 1136;
    static constexpr int MY_STRENGTH_MSG = 1137;
    static constexpr int SAME_CAMP_MSG = 1138;

    PlayerMainPage() : BasePlayerBuildingPopupPage(1) {}
    ~PlayerMainPage() override;

    void setup(const std::shared_ptr<rt::MovieClip>& skin) override;
    void clear() override;
    void update() override;
    void clickTouch(const rt::DisplayObject* target) override;

    // The attack on the main hall of the region the player stands in.
    static void pvp();

private:
    void onRegOk(const rt::Value&);
    static void send(int uid);
};
