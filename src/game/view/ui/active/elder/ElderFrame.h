#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class DailyTaskFrame;
class Touch;
// The elder window: the full-screen frame that hosts the daily-task panel
// in the elder's skin. Links to the daily tasks open this frame.
//
//     EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<ElderFrame>());
class ElderFrame : public ActiveSkinFrame {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.ElderMc";

    static std::string URL();

    explicit ElderFrame(std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~ElderFrame() override;

    std::shared_ptr<DailyTaskFrame> dailyTaskFrame;

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void onClick(const rt::Value& target);

    std::shared_ptr<Touch> touch_;
};
