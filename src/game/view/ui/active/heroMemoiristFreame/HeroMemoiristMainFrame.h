#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class HeroFrame;
class HeroMsgFrame;
class Touch;
// The hero memoirs: every partner kind in pages of twelve, the owned ones
// first and the others greyed, the biography points, and the chosen kind in
// a detail panel. It only reads the memoir model and the partner tables.
// Opened by "ui_active_open" with its class from the inn's recruiting
// screen; one instance lives for the process, built when its skin movie has
// loaded.
class HeroMemoiristMainFrame : public ActiveClipFrame {
public:
    static constexpr std::string_view SKIN = "asset.ui.active.HeroMemoiristMc";
    static constexpr std::string_view SKIN_FILE = "heroMemoirist.skn";
    static constexpr int HELP_ID = 111002;

    explicit HeroMemoiristMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~HeroMemoiristMainFrame() override;

    static std::string skinUrl();
    const std::shared_ptr<HeroFrame>& heroFrame() const { return heroFrame_; }
    const std::shared_ptr<HeroMsgFrame>& msgFrame() const { return msgFrame_; }
    const std::shared_ptr<rt::DisplayObject>& helpLight() const { return lightMc_; }

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void onClick(const rt::Value& target);
    void removeLight();

    std::shared_ptr<Touch> touch_;
    std::shared_ptr<HeroFrame> heroFrame_;
    std::shared_ptr<HeroMsgFrame> msgFrame_;
    std::shared_ptr<rt::DisplayObject> lightMc_;
    bool isLight_ = true;
};
