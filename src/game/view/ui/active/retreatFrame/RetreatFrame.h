#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class Touch;
namespace retreat {
class DescFrame;
class SkillFrame;
}  // namespace retreat
// The retreat window, where the player studies the skill books collected:
// the paged list of books (retreat::SkillFrame) and the study panel of the
// book selected (retreat::DescFrame), which studies it for learn points and
// buys the boost of its success rate. Opened by "ui_active_open" with its
// class (the retreat building's study button, the defeat advice, the link
// table); one instance lives for the process, built when its skin movie has
// loaded. It redraws on every change of the books; the selection survives
// closing and opening again.
class RetreatFrame : public ActiveClipFrame {
public:
    static constexpr EventName DESC_UPDATE = "desc_frame_update";
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.RetreatMc";
    static constexpr std::string_view SKIN_FILE = "retreat.skn";
    static constexpr int HELP = 105001;

    explicit RetreatFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~RetreatFrame() override;

    static std::string skinUrl();

    const std::shared_ptr<retreat::SkillFrame>& list() const { return list_; }
    const std::shared_ptr<retreat::DescFrame>& desc() const { return desc_; }
    const std::shared_ptr<rt::DisplayObject>& lightMc() const { return lightMc_; }

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void update(const rt::Value& = {});
    void onDesc(const rt::Value& vo);
    void onClick(const rt::Value& target);
    void removeLight();

    std::shared_ptr<Touch> touch_;
    std::shared_ptr<retreat::SkillFrame> list_;
    std::shared_ptr<retreat::DescFrame> desc_;
    std::shared_ptr<rt::DisplayObject> lightMc_;
    bool isLight = true;
};
