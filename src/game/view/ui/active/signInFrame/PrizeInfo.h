#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BriskInfoTips;
class DigitalButting;
class Touch;

// The continuous-prize row of the calendar tab: five prize slots
// "prize_0".."prize_4", under each the count of sign-ins that earns it in
// the big gold digits with its "次" mark, and a received mark on every slot
// the count has passed. A tap on a slot opens its prizes' tooltip to its
// left. The marks are redrawn on showing and on each sign-in's answer.
class PrizeInfo : public rt::Object {
public:
    static constexpr int SLOTS = 5;
    static constexpr std::string_view MARK_CLASS = "asset.ui.active.rewardMc.BriskMc.SignIn.HasReceiveMc";
    static constexpr std::string_view TIMES_CLASS = "asset.ui.active.rewardMc.SignIn.ciMc";
    static constexpr std::array<std::string_view, SLOTS> TIME_MCS = {"oneTime", "twoTime", "threeTime",
                                                                     "fourTime", "fiveTime"};
    static constexpr int DIGIT_WIDTH = 20;

    // How many slots, from the first, the count has received: up to the first
    // slot whose day count is above it, or every slot.
    static int receivedOf(const std::vector<int>& dayCounts, int continuousSign);

    explicit PrizeInfo(const std::shared_ptr<rt::DisplayObjectContainer>& skin);
    ~PrizeInfo() override;

    void show();
    void hide();

    bool marked(int slot) const;
    const std::shared_ptr<BriskInfoTips>& tips() const { return tips_; }

private:
    void drawCounts();
    void drawMarks(const rt::Value& = rt::Value());
    void onClick(const rt::Value& target);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::array<std::unique_ptr<DigitalButting>, SLOTS> digits_;
    std::array<std::shared_ptr<rt::DisplayObject>, SLOTS> marks_;
    std::shared_ptr<BriskInfoTips> tips_;
    std::shared_ptr<Touch> touch_;
    bool showing_ = false;
};
