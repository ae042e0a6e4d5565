#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class Desk;
class QvSound;
class RecruitCard;
class Touch;
// The inn's recruiting screen: three recruit desks, the player's ingots and
// silver, the button to the hero memoirs and the card of each partner
// gained. The inn plays its own music while the screen is up.
//
//     EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<HotelRecruitFrame>());
//
// Built once, on the first opening, then shown and hidden by the frame host;
// the desks keep their figures and prices between showings.
class HotelRecruitFrame : public ActiveSkinFrame {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.RecruitMc";
    static constexpr std::string_view MUSIC = "sound/hotel.mp3";
    static constexpr int DESKS = 3;

    static std::string URL();

    explicit HotelRecruitFrame(std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~HotelRecruitFrame() override;

    void align() override;

    std::array<std::shared_ptr<Desk>, DESKS + 1> desks;
    std::shared_ptr<RecruitCard> card;

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void onMoney(const rt::Value& = {});
    void onShowCard(const rt::Value& serverId);
    void onClick(const rt::Value& target);

    std::shared_ptr<rt::DisplayObject> bigFrame_;
    std::shared_ptr<QvSound> music_;
    std::shared_ptr<Touch> touch_;
};
