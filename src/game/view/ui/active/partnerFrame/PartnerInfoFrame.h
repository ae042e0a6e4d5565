#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class Touch;
// The partner introduction page: a static page drawn whole by its skin, with
// a close button only. A scripted open-screen step opens it; on a screen of
// an uncommon size the shared big frame stands behind it.
class PartnerInfoFrame : public ActiveSkinFrame {
public:
    static constexpr std::string_view SKIN = "asset.ui.active.partnerInfoMc";
    static constexpr std::string_view SKIN_FILE = "partnerInfo.skn";

    explicit PartnerInfoFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~PartnerInfoFrame() override;

    void align() override;

    static std::string skinUrl();

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void onClick(const rt::Value& target);

    std::shared_ptr<rt::DisplayObject> bigFrame_;
    std::shared_ptr<Touch> touch_;
};
