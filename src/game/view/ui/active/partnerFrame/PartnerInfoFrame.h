#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class ActiveSkinLoad;
class Touch;
namespace rt {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace rt

// The partner introduction page: a static page drawn whole by its skin, with
// a close button only. A scripted open-screen step opens it; on a screen of
// an uncommon size the shared big frame stands behind it.
class PartnerInfoFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view SKIN = "asset.ui.active.partnerInfoMc";
    static constexpr std::string_view SKIN_FILE = "partnerInfo.skn";

    explicit PartnerInfoFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~PartnerInfoFrame() override;

    void show() override;
    void hide() override;
    void align() override;

    static std::string skinUrl();
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> skin);
    void onClick(const rt::Value& target);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::unique_ptr<ActiveSkinLoad> skinLoad_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::DisplayObject> bigFrame_;
    std::shared_ptr<Touch> touch_;
};
