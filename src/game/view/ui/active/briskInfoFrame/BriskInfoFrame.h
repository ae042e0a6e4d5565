#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "game/view/ui/active/IChildFrame.h"
#include "game/view/ui/base/BarAddTextProgress.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BriskInfoList;
class BriskInfoTips;
class DigitalButting;
class Touch;

// The activity points tab of the reward hub: the points against the most
// there are, a bar of five segments split at the four box thresholds, the
// four boxes (a glow on each that can be claimed, a mark on each claimed)
// and the task list. A box's tooltip claims it.
class BriskInfoFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.rewardMc.BriskMc";
    static constexpr std::string_view GLOW_CLASS = "asset.ui.active.rewardMc.BriskMc.selectMc";
    static constexpr std::string_view MARK_CLASS = "asset.ui.active.rewardMc.BriskMc.HasReceiveMc";
    static constexpr int BOXES = 4, BARS = 5, DIGIT_WIDTH = 20, MSG_SHORT = 65;
    static constexpr std::array<std::string_view, BOXES> BOX_BTNS = {"copperBtn", "silverBtn", "goldBtn",
                                                                     "jeweBtn"};
    static constexpr std::array<std::string_view, BOXES> NUM_MCS = {"oneNumMc", "twoNumMc", "threeNumMc",
                                                                    "fourNumMc"};

    // One bar's fill: bar 1 is the lowest segment.
    struct Segment {
        int bar = 0;
        double value = 0;
        double max = 0;
    };

    // The bar bounds from the most points down to 0, the box thresholds
    // between.
    static std::vector<int> thresholdsOf(int maxNum, const std::vector<int>& boxes);
    // The segments the points reach, the lowest first.
    static std::vector<Segment> segmentsOf(int points, const std::vector<int>& bounds);

    explicit BriskInfoFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~BriskInfoFrame() override;

    void show() override;
    void hide() override;
    void align() override;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::vector<int>& thresholds() const { return bounds_; }
    BriskInfoList* list() const { return list_.get(); }
    bool glowing(int box) const;
    bool marked(int box) const;

private:
    void listen(bool on);
    void update(const rt::Value& = rt::Value());
    void drawNumbers();
    void drawBar();
    void fill(std::shared_ptr<std::vector<Segment>> segments, size_t next);
    void drawBoxes();
    void onClick(const rt::Value& target);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::array<BarAddTextProgress, BARS> bars_;
    std::array<std::unique_ptr<DigitalButting>, BOXES> digits_;
    std::array<std::shared_ptr<rt::MovieClip>, BOXES> glows_;
    std::array<std::shared_ptr<rt::DisplayObject>, BOXES> marks_;
    std::vector<int> bounds_;
    std::unique_ptr<BriskInfoList> list_;
    std::shared_ptr<BriskInfoTips> tips_;
    std::shared_ptr<Touch> touch_;
    bool showing_ = false;
};
