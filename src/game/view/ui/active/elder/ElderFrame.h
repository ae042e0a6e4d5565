#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class ActiveSkinLoad;
class DailyTaskFrame;
class Touch;
namespace rt {
class DisplayObjectContainer;
}

// The elder window: the full-screen frame that hosts the daily-task panel
// in the elder's skin. Links to the daily tasks open this frame.
//
//     EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<ElderFrame>());
class ElderFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.ElderMc";

    static std::string URL();

    explicit ElderFrame(std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~ElderFrame() override;

    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<DailyTaskFrame> dailyTaskFrame;

    void show() override;
    void hide() override;
    void align() override;

private:
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void onClick(const rt::Value& target);

    // Weak: the host holds this frame, and a strong hold back would keep
    // both alive for ever.
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::unique_ptr<ActiveSkinLoad> skinLoad_;
    std::shared_ptr<Touch> touch_;
};
