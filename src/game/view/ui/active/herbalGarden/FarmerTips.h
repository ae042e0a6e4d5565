#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BaseProgressBar;
class GoldRoll;
class IconPic;

// The own farmer's panel over the garden: name, level, experience and hire
// time, and by the plot's state promotion and planting (empty), finishing
// at once and stopping (growing) or reaping (ripe), with the helps, the
// efficiency, the planned yield and the time to ripeness. The window's
// recogniser hands it the taps on its parts.
class FarmerTips : public rt::Object {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.herbalGardenMc.TipsMc";
    static constexpr EventName REMOVE_FARMER_UP_MC = "farmerTips_remove_farmerUpMc";
    static constexpr EventName HIDE = "farmet_tips_frame_hide";
    enum Frame { EMPTY = 1, GROWING = 2, RIPE = 3 };

    static constexpr int TOP_MSG = 769;
    static constexpr int NOT_FULL_MSG = 770;
    static constexpr int PROMOTE_ASK_MSG = 428;
    static constexpr int PROMOTE_MSG = 761;
    static constexpr int QUICKEN_MSG = 763;
    static constexpr int STOP_MSG = 762;

    static inline bool isNotPromptUp = false;
    static inline bool isNotPromptQuicken = false;

    FarmerTips(std::shared_ptr<rt::DisplayObjectContainer> parent, std::shared_ptr<GoldRoll> rmbRoll,
               std::shared_ptr<GoldRoll> drugsRoll);
    ~FarmerTips() override;

    void show();
    void hide(bool b = false);
    void clickTouch(const rt::Value& target);
    bool isShow() const;
    int frame() const;
    const std::shared_ptr<rt::MovieClip>& skin() const { return skin_; }

    // The farmer may be promoted: level 5 of a quality below the top with the
    // experience exactly the next row's.
    static bool canPromote();
    // Ingots of the promotion: level 1 of the next quality.
    static int promotePrice();
    // The promotion behind its question (unless flag stops it) and the
    // ingots test; beforeSend runs just before the request, onReply when the
    // answer comes.
    static void promote(bool& flag, std::shared_ptr<GoldRoll> rmbRoll, std::function<void()> beforeSend,
                        std::function<void()> onReply);
    static void rechargePrompt();
    // Takes price off the mirrored ingots and shows the rest in the top bar.
    static void pay(int price, const std::shared_ptr<GoldRoll>& rmbRoll);

private:
    void redraw();
    void onTime(const rt::Value&);
    void onHide(const rt::Value&);
    void grow();
    void upgrade();
    void quicken();
    void stopGrowing();
    void showHolyWater(bool on);
    void write(std::string_view part, std::string_view text);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<GoldRoll> rmbRoll_;
    std::shared_ptr<GoldRoll> drugsRoll_;
    std::unique_ptr<BaseProgressBar> expBar_;
    std::shared_ptr<IconPic> holyIcon_;
    std::shared_ptr<rt::DisplayObject> holyNum_;
    bool timing_ = false;
};
