#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/data/player/PlayerData.h"
#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class ExchangeHelpInfo;
class ExchangePopup;
class QvSound;
class RockerFrame;
class SitDownRole;
class Touch;
// The qi-circulation window, where learn points are earned: the begin panel
// with the income of the grade on offer, the tilt game (RockerFrame) of a
// run, and the result popup (ExchangePopup) that takes what the run earned.
// Three states: 1 the begin panel, 2 a run, 3 a result waiting. The popup is
// shown on the state push that answers a run's end; a result still waiting
// when the window opens shows it at once.
//
// Opened by "ui_active_open" with its class (the learn notice, the retreat
// building, links, the activity tips); one instance lives for the process.
class ExchangeFrame : public ActiveClipFrame {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.ExchangeMc";
    static constexpr std::string_view BEGIN_CLASS = "asset.ui.active.exchangeMc.beginMc";
    static constexpr std::string_view SKIN_FILE = "exchange.skn";
    static constexpr std::string_view MUSIC = "sound/retreat.mp3";
    static constexpr EventName RMB_UPDATE = PlayerData::RMB_UPDATE;
    static constexpr EventName LEARN_UPDATE = PlayerData::LEARN_UPDATE;
    static constexpr int TOP_GRADE = 4;

    static inline bool isSuccess = false;

    explicit ExchangeFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~ExchangeFrame() override;

    void align() override;

    static std::string skinUrl();
    // The learn points a full run of the grade on offer earns; 0 without a row.
    static int income();

    int state = 1;
    const std::shared_ptr<RockerFrame>& rocker() const { return rocker_; }
    const std::shared_ptr<ExchangePopup>& popup() const { return popup_; }
    const std::shared_ptr<ExchangeHelpInfo>& helpInfo() const { return help_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& beginMc() const { return beginMc_; }

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void update(const rt::Value& = {});
    void writeMoney(const rt::Value& = {});
    void onShowPopup(const rt::Value& success);
    void showBegin(const rt::Value& = {});
    void onHelp(const rt::Value& on);
    void onClick(const rt::Value& target);
    void startRun();

    std::shared_ptr<rt::DisplayObjectContainer> beginMc_;
    std::shared_ptr<rt::DisplayObject> closeBtn_;
    std::shared_ptr<rt::DisplayObject> border_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<RockerFrame> rocker_;
    std::shared_ptr<ExchangePopup> popup_;
    std::shared_ptr<ExchangeHelpInfo> help_;
    std::shared_ptr<SitDownRole> sitDown_;
    std::shared_ptr<QvSound> music_;
};
