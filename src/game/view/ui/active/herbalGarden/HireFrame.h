#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class FarmerFrame;
class Touch;

// The hiring popup of the own garden: the hire tab with three offers of
// working hours for the farmer, and the log tab of what friends did here.
class HireFrame : public rt::Object {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.herbalGardenMc.HireFrame";
    static constexpr EventName HIDE = "garden_hire_frame_hide";
    static constexpr int STOLE_MSG = 747;
    static constexpr int HELPED_MSG = 748;
    static constexpr int WATERED_MSG = 749;
    static constexpr int HERBS_MSG = 746;

    explicit HireFrame(std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~HireFrame() override;

    void show(bool b = false);
    void hide(bool b = false);
    void align();
    bool isShow() const;
    bool onLogTab() const { return logTab_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    FarmerFrame* offer(int n) const { return n >= 1 && n <= 3 ? offers_[n - 1].get() : nullptr; }

    // One line of the log: the actor in blue, the event in white.
    static std::string logLine(const rt::Value& entry);

private:
    void hireTab();
    void logTab();
    void onClick(const rt::Value& target);
    void onHide(const rt::Value&);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::Sprite> cover_;
    std::array<std::unique_ptr<FarmerFrame>, 3> offers_;
    std::shared_ptr<Touch> touch_;
    bool logTab_ = false;
};
