#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/popup/npc/BaseNpcDialog.h"

// The guild housekeeper's dialog on the guild's own station: the ways to
// the guild daily tasks, the guild ranking and the guild war.
class HousekeeperNpcDialogFrame : public BaseNpcDialog {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.HousekeeperNpcDialogMc";
    static constexpr int PORTRAIT = 9999998;

    // The guild elder's movie, which the guild task and war windows share.
    static std::string URL();

    explicit HousekeeperNpcDialogFrame(std::shared_ptr<rt::DisplayObjectContainer> parent);

protected:
    bool onButton(std::string_view name) override;
    void close() override;
};
