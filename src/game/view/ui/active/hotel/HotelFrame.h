#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class CookingFrame;
class DigitalButting;
class GoldRoll;
class HotelTips;
class PanIcon;
class QvSound;
class Seat;
class Touch;

// The inn's full-screen frame: the player's ingots and silver, the paid
// guest calls left today, the free call's cool-down with the price of
// filling every empty table, six guest tables (Seat) and six stoves
// (PanIcon), with the cooking panel and the stove tooltip over them. The
// pieces talk on the hub; this frame answers the guest calls and the
// opening of stoves, which go through the confirm dialog and the ingot
// check before anything is sent.
class HotelFrame : public ActiveSkinFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.HotelMc";
    static constexpr const char* MUSIC = "sound/hotel.mp3";
    static constexpr int FULL_MSG = 791;
    static constexpr int NO_CALLS_MSG = 792;
    static constexpr int PAY_MSG = 428;
    static constexpr int INVITE_MSG = 793;
    static constexpr int GUESTS_MSG = 794;
    static constexpr int INVITED_MSG = 795;
    static constexpr int COOL_DOWN_MSG = 796;
    static constexpr int OPEN_MSG = 797;
    static constexpr int STOVES_MSG = 798;
    static constexpr int INGOTS_MSG = 273;
    static constexpr int SEATS = 6;
    static constexpr int DIGITS_RAISE = 34;

    static inline bool isNotPromptAddRole = false;
    static inline bool isNotPromptOpenLock = false;

    explicit HotelFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~HotelFrame() override;

    static std::string skinUrl();
    // Seats of the model with no guest, the VIP table included.
    static int getEmptySeatNum();

    void align() override;

    const std::shared_ptr<Seat>& seat(int n) const { return seats_[n - 1]; }
    const std::shared_ptr<PanIcon>& pan(int n) const { return pans_[n - 1]; }
    const std::shared_ptr<CookingFrame>& cookingFrame() const { return cooking_; }
    const std::shared_ptr<HotelTips>& tips() const { return tips_; }

    // A guest call: isfree for the free-call button, num 1 for one table
    // (seatId, 0 for none) and 2 for every empty table.
    void addRole(bool isfree, int num, int seatId);

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void listen(bool on);
    void updateBottom();
    void onTime(const rt::Value&);
    void writeCoolDown();
    void onClick(const rt::Value& target);
    void onRmb(const rt::Value&);
    void onHotelUpdate(const rt::Value&);
    void onShowCooking(const rt::Value& info);
    void onShowTips(const rt::Value& info);
    void onOpenLock(const rt::Value& stove);
    void onCookingOpenLock(const rt::Value& step);
    void onAddOneRole(const rt::Value& call);
    void onGoldRoll(const rt::Value& amount);
    void onEffectEnd(const rt::Value&);
    void openLock(int count, int ingots, std::function<void()> then, bool busy);
    void sendCall(bool free, int num, int seatId);
    void onCalled(int num, int seatId, int marked, int serving, std::function<bool()> finish);
    void redrawStoves();

    std::shared_ptr<rt::MovieClip> bottomMc_;
    std::shared_ptr<rt::DisplayObject> bigFrame_;
    std::array<std::shared_ptr<Seat>, SEATS> seats_;
    std::array<std::shared_ptr<PanIcon>, SEATS> pans_;
    std::shared_ptr<CookingFrame> cooking_;
    std::shared_ptr<HotelTips> tips_;
    std::unique_ptr<DigitalButting> digits_;
    std::shared_ptr<GoldRoll> goldRoll_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<QvSound> music_;
    std::function<bool()> callFinish_;
    int effectsToWait_ = 0;
};
