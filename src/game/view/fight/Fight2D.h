#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/data/vo/fightReport/RoundReportVO.h"
#include "game/view/fight/overlay/realTime/RealTimeLoadFrame.h"
#include "game/view/fight/overlay/tips/RoleTips.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/display/Sprite.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/Value.h"

class AnyDiceFrame;
class BuffDrugFrame;
class PopupSkinLoad;
class Touch;

namespace fight {
class BossAvatar;
}

// The dice panel over a fight, made once by the UI root and shown while the
// fight layer is at the front. Each round starts with a throw: the server
// decides the face, the panel plays the roll, shows the face once both the
// roll has ended and the report is in (in either order), and 500 ms later
// starts the round's attacks. Around the dice: the round number, the
// any-dice button and its popup, auto mode, the real-time countdown, the
// combo scroll, the buff drugs, the boss portrait and, in a world boss fight,
// the ranking board and the boost button.
//
// Without its skin (a missing movie, or a test with no stage) the panel
// keeps the round flow: a face counts as shown at once.
class Fight2D : public rt::Sprite, public IChildFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.FightMc";
    static constexpr double ROLL_MC_HIDE_TIME = 500;
    static constexpr double POINT_DELAY_MS = ROLL_MC_HIDE_TIME;
    static constexpr double SPIN_TEXT_DELAY = 4000;
    static constexpr double AUTO_DELAY = 1000;
    static constexpr int REAL_TIME_SECONDS = 30;
    static constexpr int AUTO_FUN_ID = 30201;
    static constexpr int MARQUEE_FUN_ID = 30301;
    static constexpr int ANY_DICE_FUN_ID = 30701;
    static constexpr int ROUND_BUSY_MSG = 1223;
    static constexpr EventName SHOW_SCROLL_MC = "fight_frame_show_scroll_mc";
    static constexpr EventName HIDE_SCROLL_MC = "fight_frame_hide_scroll_mc";
    static constexpr EventName PLAY_ANY_DICE = "fight_frame_play_any_dice";
    static constexpr std::string_view ATTACK_SOUND = "sound/attack.mp3";
    static constexpr std::string_view ANY_DICE_SOUND = "sound/wantonly.mp3";
    static constexpr std::string_view RANK_TOP_COLOR = "#FFC600";
    static constexpr int RANK_TILES = 3;

    // Auto mode: the panel throws for the player at every round's end.
    bool isAuto = false;

    Fight2D();
    ~Fight2D() override;

    static std::string skinUrl();

    void show() override;
    void hide() override;
    void align() override;

    void showPoint(bool anyDice);
    void onRealDiceNum(int face) { selfDiceNum_ = face; }
    void roundEnd(const RoundReportVO& report);
    void hideTips();
    void showRealTimeLoadFrame();
    void setBeginOrPause(bool begin);
    void playByRound();
    // The boss flow marks its fight after the controller's set-up; a panel
    // already set up redraws what depends on the fight's type.
    void refreshFightType();
    void showMarqueeFrame();

    // For tests and the screens around the panel.
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    bool isFight() const { return isFight_; }
    int second() const { return second_; }
    bool isShown() const { return shown_; }
    const std::shared_ptr<AnyDiceFrame>& anyDiceFrame() const { return anyDiceFrame_; }
    const std::shared_ptr<rt::MovieClip>& part(std::string_view name) const;
    const std::shared_ptr<rt::DisplayObjectContainer>& bossRank() const { return bossRankMc_; }
    const std::shared_ptr<rt::MovieClip>& scroll() const { return scrollMc_; }

    // Made by the first real-time fight, on the tips layer.
    std::shared_ptr<RealTimeLoadFrame> realTimeLoadFrame;
    std::shared_ptr<RoleTips> roleTips;

private:
    struct ClipSlot {
        std::shared_ptr<rt::MovieClip> Fight2D::*clip;
        std::string_view name;
        // Empty for a part of the skin; else the class the clip is made from.
        std::string_view className;
    };
    static const ClipSlot CLIP_SLOTS[];

    void listenWhileShown(bool on);
    void stopListeningAtNeed();
    void onShowRoleTips(const rt::Value& role);
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void buildParts();
    void setUp();
    void setUpByType();
    void showDice(int round);
    void hideDice();
    void normalThrow();
    void anyDiceThrow(const rt::Value& face);
    void startRoll(const std::shared_ptr<rt::MovieClip>& roll, std::string_view sound);
    void onRollFrame(const rt::Value&);
    void showSpin(const std::shared_ptr<rt::MovieClip>& spin);
    void removeSpins();
    void clickAuto();
    void delayAuto();
    void setAutoBtn(bool on);
    void startTime();
    void onTime(const rt::Value& = {});
    void endTime();
    void onShowScroll(const rt::Value& n);
    void onHideScroll(const rt::Value&);
    void onScrollFrame(const rt::Value&);
    void onHarm(const rt::Value&) { drawBossRank(); }
    void drawBossRank();
    void onTaskOver(const rt::Value&);
    void onClick(const rt::Value& target);
    void cancelRound();
    void addPart(const std::shared_ptr<rt::DisplayObject>& part);
    static void removePart(const std::shared_ptr<rt::DisplayObject>& part);
    bool isOtherSide() const;

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::unique_ptr<PopupSkinLoad> skinLoad_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<rt::MovieClip> roundMc_, diceBtn_, rollMc_, anyDiceBtn_, autoBtn_, upBtn_;
    std::shared_ptr<rt::MovieClip> autoMc_, waitingMc_, timeMc_, anyDiceMc_, spinMc_, anyDiceSpinMc_,
        scrollMc_;
    std::shared_ptr<rt::DisplayObjectContainer> bossRankMc_;
    std::shared_ptr<AnyDiceFrame> anyDiceFrame_;
    std::shared_ptr<BuffDrugFrame> buffDrugFrame_;
    std::shared_ptr<fight::BossAvatar> bossAvatar_;

    bool shown_ = false;
    bool isFight_ = false;
    bool isRecv_ = false;
    bool beginOrPause_ = true;
    bool watchingRoll_ = false;
    bool autoOn_ = false;
    bool scrollClosing_ = false;
    // The clip of the throw being played: the roll or the any-dice roll.
    std::shared_ptr<rt::MovieClip> currentRoll_;
    int selfDiceNum_ = 0;
    int second_ = 0;
    rt::RunLoop::Id autoDelayTimeOutId = 0;
    rt::RunLoop::Id playByRoundId = 0;
    rt::RunLoop::Id spinTextId_ = 0;
};
