#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/popup/npc/BaseNpcDialog.h"

// The travelling businessman's dialog: how long he stays in town, and the
// way into his shop, which the server opens only inside his visit.
class BusinessDialogFrame : public BaseNpcDialog {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.business.NpcDialogMc";
    static constexpr int PORTRAIT = 5010102;
    static constexpr int STAY_MSG = 1165, HURRY_MSG = 1166, NOT_YET_MSG = 1164;

    static std::string URL();
    // The dialog's line for a departure at leaveSeconds on the server clock.
    static std::string descText(double leaveSeconds);

    explicit BusinessDialogFrame(std::shared_ptr<rt::DisplayObjectContainer> parent);

protected:
    void draw() override;
    bool onButton(std::string_view name) override;
    void close() override;
};
