#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class ActiveFrame;
class BriskInfoFrame;
class SignInFrame;
class SignInMainFrame;
class Touch;

// The reward hub: a row of tab buttons over the sign-in tab, the activity
// points tab and the prize tab (time-window, day-online and level prizes).
// Each opening shows the first tab with something to claim, unless a caller
// asked for the activity points tab through isSetPrevTag.
//
// The sign-in tab is the edition's: the cumulative list (simplified) or the
// calendar (traditional). Both skins carry one class name; the traditional
// edition's calendar comes from a movie of its own, loaded before the hub's,
// so that its class is the one the name makes (the first definition wins).
class RewardFrame : public ActiveSkinFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.rewardMc";
    static constexpr std::string_view SIGN_IN_TAG = "singInTagBtn";
    static constexpr std::string_view BRISK_TAG = "briskTagBtn";
    static constexpr std::string_view VIT_TAG = "vitTagBtn";
    static constexpr std::string_view ONLINE_TAG = "onlineTagBtn";
    static constexpr std::string_view UP_LV_TAG = "upLvTagBtn";
    static constexpr std::string_view CD_KEY_TAG = "cdKeyTagBtn";
    // Opens the year gift popup; shown during the gift's season.
    static constexpr std::string_view YEAR_BTN = "yearBtn";

    // Asks the next opening for the activity points tab.
    bool isSetPrevTag = false;

    explicit RewardFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~RewardFrame() override;

    static std::string skinUrl();
    // The traditional edition's sign-in calendar.
    static std::string calendarSkinUrl();

    // The tab button of the first tab with something to claim.
    static std::string_view chooseTag();
    void changeCurFrameBy();
    void setPrevTag();

    SignInMainFrame* signInFrame() const { return signIn_.get(); }
    SignInFrame* calendarFrame() const { return calendar_.get(); }
    ActiveFrame* prizeFrame() const { return prizes_.get(); }
    BriskInfoFrame* briskFrame() const { return brisk_.get(); }
    const std::string& currentTag() const { return currentTag_; }
    // The tab button whose table the prize tab lists.
    const std::string& prevTag() const { return prevTag_; }

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void forget() override;
    void onClick(const rt::Value& target);
    void highlight(std::string_view tag);
    void hideTab();
    void showTab();
    void selectTag(std::string_view tag);

    std::shared_ptr<SignInMainFrame> signIn_;
    std::shared_ptr<SignInFrame> calendar_;
    std::shared_ptr<ActiveFrame> prizes_;
    std::shared_ptr<BriskInfoFrame> brisk_;
    std::shared_ptr<Touch> touch_;
    std::string highlighted_ = std::string(SIGN_IN_TAG);
    // The tab on show: the sign-in tag, the activity points tag, or one of
    // the prize tags for the prize tab.
    std::string currentTag_ = std::string(SIGN_IN_TAG);
    std::string prevTag_;
};
