#pragma once

#include <memory>
#include <string>

#include "engine/event/EventName.h"
#include "game/view/ui/active/smithy/SmithyTab.h"

class BaseIcon;
class GemLvUpTableVO;

namespace smithy {

class AttrFrame;
class GemList;

// The gem fusion tab: makes a gem of the next level from several of the
// level below, for silver. The player picks a colour, sees that colour's
// gems whose recipe he has learned, picks one and fuses. It has no work
// slot: the window hides its picker while this tab is current.
class FusionFrame : public SmithyTab {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.smithyMc.FusionMc";
    static constexpr EventName ATTR_UPDATE = "fusion_frame_attr_update";

    explicit FusionFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~FusionFrame() override;

    // Entering starts on red with no gem chosen.
    void enter() override;
    void update() override;
    void show() override;
    void hide() override;

    // The colour page, 1 to 5.
    int colour = 1;
    const GemLvUpTableVO* chosen() const { return chosen_; }
    const std::unique_ptr<GemList>& list() const { return list_; }
    const std::unique_ptr<AttrFrame>& attrFrame() const { return attrFrame_; }

protected:
    void onTap(const std::string& name, const std::shared_ptr<rt::DisplayObject>& target) override;

private:
    void onAttrUpdate(const rt::Value& row);
    void showChosen();

    std::unique_ptr<GemList> list_;
    std::unique_ptr<AttrFrame> attrFrame_;
    std::unique_ptr<BaseIcon> smGemIcon_;
    std::shared_ptr<rt::DisplayObjectContainer> attrMc_;
    const GemLvUpTableVO* chosen_ = nullptr;
};

}  // namespace smithy
