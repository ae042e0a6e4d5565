#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/view/ui/active/smithy/SmithyTab.h"
#include "game/view/ui/active/smithy/gemChangeFrame/GemChangeIcon.h"

namespace smithy {

// The gem change tab: turns the gem in the work slot into the gem of the
// same level in another colour, for silver. The four other colours are the
// candidates; a tap chooses one and the change button changes (the change
// itself waits for the item pushes, and the new gem goes into the picker).
class GemChangeFrame : public SmithyTab {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.smithyMc.ChangeMc";
    static constexpr int MSG_SUCCESS = 968;

    explicit GemChangeFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);

    void update() override;
    void hide() override;
    void changeGem();

    // The chosen candidate, 1 to 4; 0 for none.
    int newIconIndex = 0;
    const std::array<std::unique_ptr<GemChangeIcon>, 4>& icons() const { return icons_; }

protected:
    void onTap(const std::string& name, const std::shared_ptr<rt::DisplayObject>& target) override;

private:
    std::string changeError() const;
    void drawBottom();

    std::array<std::unique_ptr<GemChangeIcon>, 4> icons_;
    void markChoice(const std::shared_ptr<rt::DisplayObject>& at);

    std::shared_ptr<rt::DisplayObjectContainer> bottomMc_;
    // The mark of the chosen candidate, kept until the choice changes.
    std::shared_ptr<rt::DisplayObject> choiceMark_;
};

}  // namespace smithy
