#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/data/player/AcuData.h"
#include "game/data/player/PlayerData.h"
#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class AcuAttributeFrame;
class SitDownRole;
class Touch;
namespace rt {
class Timer;
}

// The acupoint window: one meridian at a time, the school meridian of the
// player's sect or the foot meridian, with its nine points, the lines
// between the open ones, the player meditating, the attribute panel
// (AcuAttributeFrame) and the step. A step is checked by the model, paid in
// learn points at once and sent; the server's answer comes as the
// meridian's update, on which the point's effect plays (and, for the ninth
// point, the layer's effect after a pause) before the window redraws. The
// busy indicator stands from the tap to the end of the last effect.
//
// Opened by "ui_active_open" with its class (main bar, tasks, the guide,
// defeat advice, links); one instance lives for the process.
class AcuFrame : public ActiveClipFrame {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.AcuMc";
    static constexpr std::string_view SKIN_FILE = "acu.skn";
    static constexpr std::string_view EFFECT_CLASS = "asset.ui.active.acuMc.EffectMc";
    static constexpr std::string_view BIG_EFFECT_CLASS = "asset.ui.active.acuMc.BigEffectMc";
    static constexpr std::string_view TIPS_CLASS = "asset.ui.active.acuMc.TipsMc";
    static constexpr EventName GANG_UPDATE = AcuData::GANG_UPDATE;
    static constexpr EventName FOOT_UPDATE = AcuData::FOOT_UPDATE;
    static constexpr EventName LEARN_UPDATE = PlayerData::LEARN_UPDATE;
    static constexpr int FOOT_INDEX = 7;
    static constexpr int HELP_GANG = 108001;
    static constexpr int HELP_FOOT = 108002;
    static constexpr int LAYER_DELAY_MS = 500;

    explicit AcuFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~AcuFrame() override;

    static std::string skinUrl();

    const std::shared_ptr<AcuAttributeFrame>& attribute() const { return attr_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& tips() const { return tips_; }
    int type() const { return type_; }
    int shownMainLv() const { return mainLv_; }
    int shownMinorLv() const { return minorLv_; }
    // An answer's effects are playing.
    bool isStepping() const { return static_cast<bool>(done_); }

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void onClick(const rt::Value& target);
    void selectMeridian(bool foot);
    void draw(int n, int m);
    void drawShown();
    void showTips(int p);
    void hideTips();
    void rushAcu();
    void onAnswer(const rt::Value&);
    void onLearn(const rt::Value&);
    void onPointEffect(const rt::Value&);
    void onLayerDelay();
    void onBigEffect(const rt::Value&);
    void finish(int n, int m);
    void showHelp();
    void removeLight();
    std::shared_ptr<rt::MovieClip> point(int i) const;
    std::shared_ptr<rt::MovieClip> line(int i) const;
    void attach(const std::shared_ptr<rt::DisplayObject>& part, const std::shared_ptr<rt::DisplayObject>& at);

    std::shared_ptr<rt::DisplayObjectContainer> commonMc_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<AcuAttributeFrame> attr_;
    std::shared_ptr<rt::MovieClip> effect_;
    std::shared_ptr<rt::MovieClip> bigEffect_;
    std::shared_ptr<rt::DisplayObjectContainer> tips_;
    std::shared_ptr<rt::DisplayObject> ring_;
    std::shared_ptr<rt::DisplayObject> lightMc_;
    std::shared_ptr<SitDownRole> sitDown_;
    std::shared_ptr<rt::MovieClip> currentBtn_;
    std::array<std::shared_ptr<rt::MovieClip>, 8> lines_;
    std::unique_ptr<rt::Timer> layerTimer_;
    std::function<bool()> done_;
    int gangIndex_ = 1;
    int type_ = 1;
    int mainLv_ = 0;
    int minorLv_ = 0;
    int answerMain_ = 0;
};
