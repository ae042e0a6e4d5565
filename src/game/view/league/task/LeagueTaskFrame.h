#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class DigitalButting;
class LeagueTaskTile;
class Touch;
// The guild daily tasks the housekeeper hands out: four offers the server
// drew, one of which may be accepted at a time, the refresh (free half an
// hour after the last free one, otherwise for ingots), the finish-now of the
// accepted task and the count left today. The window checks the day's count
// and the ingots before it asks: no answer of the server carries a result
// code, only a fresh state record.
class LeagueTaskFrame : public ActiveSkinFrame {
public:
    static constexpr std::string_view PANEL_CLASS = "asset.ui.active.LeagueTaskMc";
    static constexpr std::string_view BG_CLASS = "asset.ui.active.ElderBGMc";
    static constexpr double COUNTDOWN = 1800000;
    static constexpr int TASK_NUM = 4;
    static constexpr int HELP = 119001;
    static constexpr int ALL_DONE_MSG = 1225;

    // The day's allowance as of the last redraw; the tiles test it too.
    static inline int leagueTaskNum = 0;
    // "Do not ask again", one per action, for the life of the process.
    static inline bool isNotPrompt = false;
    static inline bool isNotPromptRightNow = false;

    explicit LeagueTaskFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~LeagueTaskFrame() override;

    static std::string skinUrl();
    // Tasks left today by the allowance of the player's VIP level.
    static int left();

    void align() override;
    void draw();

    const std::shared_ptr<rt::DisplayObjectContainer>& panel() const { return skin_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& background() const { return bg_; }
    const std::shared_ptr<LeagueTaskTile>& tile(int n) const { return tiles_[n]; }
    bool isShowing() const { return shown_; }

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void onUpdate(const rt::Value&);
    void onTime(const rt::Value& = {});
    void onClick(const rt::Value& target);
    void onAcceptEffect(const rt::Value&);
    void onLightFrame(const rt::Value&);
    void onRightNow(const rt::Value& number);
    void freeRefresh();
    void paidRefresh();
    void refreshNow();
    void finishNow(int number);
    void greyFlush(bool grey);
    void help();
    void removeLight();

    std::shared_ptr<rt::DisplayObjectContainer> bg_;
    std::shared_ptr<rt::MovieClip> freeFlushMc_;
    std::shared_ptr<rt::MovieClip> light_;
    std::shared_ptr<DigitalButting> digits_;
    std::array<std::shared_ptr<LeagueTaskTile>, TASK_NUM> tiles_;
    std::shared_ptr<Touch> bgTouch_;
    std::shared_ptr<Touch> panelTouch_;
    bool shown_ = false;
};
