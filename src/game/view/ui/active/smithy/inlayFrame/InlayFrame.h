#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/event/EventName.h"
#include "game/view/ui/active/smithy/SmithyTab.h"
#include "game/view/ui/active/smithy/inlayFrame/Slot.h"

namespace smithy {

// The inlay tab: one piece of the player's equipment with its five gem
// sockets. Sockets open for silver; gems from the picker go into an open
// empty socket and come out again (possibly for ingots, which the window
// asks). Every inlay and take-out first asks the server for the player's
// strength after it and shows the change in InlayGemFrame; only the
// player's OK sends the real request, and the piece's new record comes as
// the equipment push.
class InlayFrame : public SmithyTab {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.smithyMc.InlayMc";
    static constexpr std::string_view EFFECT_NAME = "asset.ui.active.smithyMc.InlayEffect";
    static constexpr EventName INLAY_GEM = "inlay_gem";
    static constexpr int SMITHY_BUILDING = 2;
    static constexpr int WEAPON = 3;
    static constexpr int MSG_NO_PIECE = 978;
    static constexpr int MSG_NO_HOLE = 979;
    static constexpr int MSG_SMITHY_LOW = 68;
    static constexpr int MSG_NO_PIECE_SLOT = 985;
    static constexpr int MSG_UPGRADE_TO = 986;
    static constexpr int MSG_OPENS_SLOT = 987;
    static constexpr int MSG_SPEND = 428;
    static constexpr int MSG_OPEN_SLOT = 988;
    static constexpr int MSG_NO_SILVER = 99997;

    explicit InlayFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);

    void update() override;
    void show() override;
    void hide() override;

    const std::array<std::unique_ptr<Slot>, 5>& slots() const { return slots_; }

protected:
    void onTap(const std::string& name, const std::shared_ptr<rt::DisplayObject>& target) override;

private:
    void onInlayGem(const rt::Value& gem);
    void tapSlot(Slot& slot);
    void openSocket(int number);

    std::array<std::unique_ptr<Slot>, 5> slots_;
};

}  // namespace smithy
